/*
 * Moves the logo once, to (0, 210) after halving.
 */
#include "kit/fitting/Logox.h"

#include "engine/core/GameObject.h"
#include "kit/fitting/TallScreen.h"

void Logox::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(0, 420));
}
