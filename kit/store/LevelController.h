#pragma once
// Level progress in the preference store: the level chosen on the map (current), the
// highest level the player may start (unlocked), the map marker (moved) and the best star
// count per level. Nothing is cached: every read goes to the store.
class LevelController {
 public:
  static int GetCurrentLevel();
  static void SetCurrentLevel(int level);
  static int GetUnlockLevel();
  static void SetUnlockLevel(int level);
  static int GetMovedLevel();
  static void SetMovedLevel(int value);

  static int GetNumStar(int level, int defaultStar);
  // Keeps the better of `value` and the stored record: a worse result never lowers it.
  static void SetNumStar(int level, int value);
};
