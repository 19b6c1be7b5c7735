#include "kit/fitting/Footerinmain.h"

#include "engine/core/GameObject.h"
#include "kit/fitting/TallScreen.h"

void Footerinmain::Start() {
  const int r = TallScreen::RatioHundredths();
  if (r > 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, -641));
  else if (r == 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, -595));
}
