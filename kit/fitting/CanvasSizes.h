#pragma once
// What the rectangle fitters (CanvasRefiner, RefineCanvas) share: the usable field's and the
// visible screen's sizes in UI units, and refitting on every new screen size.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "kit/outlets/UiCameraOutlet.h"

class CanvasSizes {
 public:
  // The usable field: its half-extents are world units, 100 UI units each.
  static glm::vec2 Usable(const UiCameraView& view) { return {view.width * 200, view.height * 200}; }
  static glm::vec2 Visible(const UiCameraView& view) { return {view.virtualWidth, view.virtualHeight}; }

  // Calls fitter.Refine() after each change of the screen's size, for as long as the fitter
  // stays in the scene.
  template <class Fitter>
  static void FollowScreen(Fitter& fitter) {
    if (engine::Event<>* changed = UiCameraOutlet::CurrentScreenSizeChanged())
      changed->Subscribe(fitter, [&fitter] { fitter.Refine(); });
  }
};
