#pragma once
// The dimmed field behind open dialogs: shown while the scene's DialogController has
// dialogs open, hidden when the last one closes. It fades in and out over FADE_SECONDS to
// the alpha its image had when it was made, and catches the pointer only while shown, so
// nothing behind an open dialog can be touched.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

class DialogOverlay : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.2f;

  engine::Ref<engine::UiImage> overlay;

  // overlay becomes the object's own image unless one was set.
  void Awake() override;
  // Follows the controller from here on, starting hidden unless a dialog is already open
  // (a scene always starts with none).
  void Start() override;

  void ShowOverlay();
  void HideOverlay();
  bool IsShown() const { return shown_; }

 private:
  void FadeTo(float alpha, bool enabledAfter);

  engine::Subscription opened_;
  engine::Subscription closed_;
  float dimAlpha_ = 1;
  bool shown_ = false;
};
