#pragma once
// The cannon's body. At the start of a level it holds firing back for 3 s (with the
// shooter's own 1.2 s wait, nothing can be fired during the first 3 s) and takes the
// shooter's shot-speed factor.
#include "engine/core/Component.h"

class Cannon : public engine::Component {
 public:
  static constexpr float START_BLOCK_TIME = 3.0f;

  float iSpeed = 1;  // the shooter's shot-speed factor on the first frame

  void Start() override;
};
