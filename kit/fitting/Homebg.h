#pragma once
// The home screen's backdrop on tall phones: from r = 2, 0.2 taller.
// r is the screen's shape, height / width (see TallScreen).
#include "engine/core/Component.h"

class Homebg : public engine::Component {
 public:
  void Start() override;
};
