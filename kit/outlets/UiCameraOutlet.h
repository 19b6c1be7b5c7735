#pragma once
// What the front end reads of the interface camera: the usable field's half-extents in
// world units (width, height), the visible size in UI units (virtualWidth, virtualHeight),
// the orientation, and the notice it gives after following a change of the screen's size.
// The game registers one as `current`; with none, the design screen's values are used and
// no change is ever reported.
#include "engine/core/Event.h"

struct UiCameraView {
  float width = 1.8f;
  float height = 3.2f;
  float virtualWidth = 360;
  float virtualHeight = 640;
  bool landscape = false;
};

class UiCameraOutlet {
 public:
  static inline UiCameraOutlet* current = nullptr;

  virtual ~UiCameraOutlet() = default;

  virtual UiCameraView View() const = 0;
  // Raised after the camera followed a new screen size; null while there is no camera.
  virtual engine::Event<>* ScreenSizeChanged() = 0;

  // The current camera's view, or the design screen's.
  static UiCameraView CurrentView() { return current ? current->View() : UiCameraView{}; }
  static engine::Event<>* CurrentScreenSizeChanged() { return current ? current->ScreenSizeChanged() : nullptr; }
};
