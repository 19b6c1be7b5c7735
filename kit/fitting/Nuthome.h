#pragma once
// The home screen's buttons ("nút" = button) on tall phones: from r = 2, at (-191, -460).
// r is the screen's shape, height / width (see TallScreen).
#include "engine/core/Component.h"

class Nuthome : public engine::Component {
 public:
  void Start() override;
};
