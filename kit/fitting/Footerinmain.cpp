#include "kit/fitting/Footerinmain.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "kit/fitting/TallScreen.h"

void Footerinmain::Start() {
  // An interface element takes its layout first, so the move below is kept as its offset.
  if (auto* layout = GetComponent<engine::RectTransform>()) layout->Sync();
  const int r = TallScreen::RatioHundredths();
  if (r > 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, -641));
  else if (r == 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, -595));
}
