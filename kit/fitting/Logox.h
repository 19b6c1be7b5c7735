#pragma once
// The home screen's logo on tall phones: from r = 2, at (0, 420).
// r is the screen's shape, height / width (see TallScreen).
#include "engine/core/Component.h"

class Logox : public engine::Component {
 public:
  void Start() override;
};
