#pragma once
// Leaving the level from its dialogs: the scenes by index and loading one, through the
// screen fade when asked and when the scene has a fader.
class LevelScenes {
 public:
  static constexpr int MAP_SCENE = 1;
  static constexpr int PLAY_SCENE = 2;

  // Loads scene `sceneIndex` (through DialogOutlet), after the fade with `useScreenFader`.
  static void LoadScene(int sceneIndex, bool useScreenFader);
  // Plays the level again from its start.
  static void ReloadScene(bool useScreenFader) { LoadScene(PLAY_SCENE, useScreenFader); }
};
