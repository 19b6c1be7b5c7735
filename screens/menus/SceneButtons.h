#pragma once
// The components that move between scenes. A key-bound one (useKeyCode) also acts on the
// back key when no dialog takes it (see BackKey).
#include "engine/core/Component.h"
#include "kit/widgets/MyButton.h"

// The keys a scene component can listen to: the platform's back key (Escape on desktops).
enum class KeyCode { Escape };

// Not a button: loads its scene on its key, or when LoadScene() is called.
class GotoScene : public engine::Component {
 public:
  int sceneIndex = 0;
  bool useScreenFader = true;
  bool useKeyCode = false;
  KeyCode keyCode = KeyCode::Escape;

  void Start() override;
  // CUtils::LoadScene(sceneIndex, useScreenFader).
  virtual void LoadScene();
};

class ButtonGotoScene : public MyButton {
 public:
  int sceneIndex = 0;
  bool useScreenFader = true;
  bool useKeyCode = false;
  KeyCode keyCode = KeyCode::Escape;

  void Start() override;
  void OnButtonClick() override;
};

// The home screen's play button: the map by default.
class ButtonPlay : public MyButton {
 public:
  int gotoIndex = 1;
  bool useScreenFader = true;

  void OnButtonClick() override;
};

// Replays the scene, after a yes to "Do you want to replay the game ?" with
// showConfirmDialog.
class ButtonReplay : public MyButton {
 public:
  static constexpr const char* QUESTION = "Do you want to replay the game ?";

  bool showConfirmDialog = false;
  bool useScreenFader = true;

  void OnButtonClick() override;
  void Replay();
};
