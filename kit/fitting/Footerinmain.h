#pragma once
// The play scene's footer ("footer in main"), moved down on tall phones: (0, -641)
// above r = 2, (0, -595) at exactly 2.
// r is the screen's shape, height / width (see TallScreen).
#include "engine/core/Component.h"

class Footerinmain : public engine::Component {
 public:
  void Start() override;
};
