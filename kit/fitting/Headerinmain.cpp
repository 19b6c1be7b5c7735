/*
 * Moves the header once, in Start; (0, 632) in design units becomes (0, 316) on the canvas.
 */
#include "kit/fitting/Headerinmain.h"

#include "engine/core/GameObject.h"
#include "kit/fitting/TallScreen.h"

void Headerinmain::Start() {
  const int r = TallScreen::RatioHundredths();
  if (r > 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, 632));
  else if (r == 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, 580));
}
