/*
 * Moves its object once, at start, when height / width rounds to 2.00 or more.
 */
#include "frontend/MapFooter.h"

#include "engine/core/GameObject.h"
#include "frontend/TallScreen.h"

void MapFooter::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(-119, 367));
}
