#pragma once
// The map's footer buttons on tall phones: from r = 2, at (-119, 367).
// r is the screen's shape, height / width (see TallScreen).
#include "engine/core/Component.h"

class MapFooter : public engine::Component {
 public:
  void Start() override;
};
