#pragma once
// Builds the screen-wide layers around dialogs into a scene's interface:
//   the dialog layer  a full-screen node with the DialogController; its first child is the
//                     dimming overlay, and dialogs are made after it, so they are drawn
//                     over the dimmed field;
//   the toast         short messages near the bottom, drawn over dialogs, never in the
//                     way of a tap;
//   the screen fader  a black screen on a canvas of its own above everything.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/Toast.h"
#include "kit/scenes/ScreenFader.h"

class DialogLayer {
 public:
  static constexpr float OVERLAY_ALPHA = 0.62f;
  static constexpr int FADER_SORTING_ORDER = 1000;

  // Under `canvas` (a Canvas object or a node below one).
  static DialogController& Build(engine::GameObject& canvas);
  // Under `canvas`; build it after the dialog layer so messages stay on top. `y` is the
  // message's height above the canvas centre.
  static Toast& AddToast(engine::GameObject& canvas, float y = -235);
  static ScreenFader& AddScreenFader(engine::Scene& scene);
};
