#pragma once
// Sizes its own interface rectangle to the whole visible screen (isFullScreen) or to the
// usable field, on its first frame, after each scene load and on every new screen size. It
// also keeps the screen from going to sleep.
#include "engine/core/Component.h"

class CanvasRefiner : public engine::Component {
 public:
  bool isFullScreen = false;

  void Start() override;
  void Refine();
};
