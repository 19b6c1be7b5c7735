#pragma once
// The play scene's header ("header in main"), moved up on tall phones: (0, 632) above
// r = 2, (0, 580) at exactly 2.
// r is the screen's shape, height / width (see TallScreen).
#include "engine/core/Component.h"
#include "kit/fitting/TallScreen.h"

class Headerinmain : public engine::Component {
 public:
  void Start() override;
  static float Tile() { return TallScreen::Ratio(); }
};
