/*
 * Moves the buttons once, to (-59.5, 183.5) after halving.
 */
#include "kit/fitting/MapFooter.h"

#include "engine/core/GameObject.h"
#include "kit/fitting/TallScreen.h"

void MapFooter::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(-119, 367));
}
