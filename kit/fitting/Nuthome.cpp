/*
 * Moves the buttons once, to (-95.5, -230) after halving.
 */
#include "kit/fitting/Nuthome.h"

#include "engine/core/GameObject.h"
#include "kit/fitting/TallScreen.h"

void Nuthome::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(-191, -460));
}
