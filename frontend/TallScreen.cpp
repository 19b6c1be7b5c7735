/*
 * Adapts the layout to tall screens: each component tests the rounded height-to-width ratio in
 * Start and moves or stretches its own object. The ratio is compared in whole hundredths, so the
 * equality tests are exact.
 */
#include "frontend/TallScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

int TallScreen::RatioHundredths() {
  const glm::ivec2 size = engine::Screen::Size();
  // A ratio of 0 avoids the division by zero and leaves every layout here as the scene set it.
  if (size.x <= 0) return 0;
  // std::nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(static_cast<double>(size.y) * 100.0 / size.x));
}

void Headerinmain::Start() {
  const int r = TallScreen::RatioHundredths();
  // A 1080 x 2400 screen gives 222 and lands at (0, 316) on the canvas; 1080 x 2160 gives exactly
  // 200 and (0, 290).
  if (r > 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, 632));
  else if (r == 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, 580));
}

void Footerinmain::Start() {
  const int r = TallScreen::RatioHundredths();
  if (r > 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, -641));
  else if (r == 200)
    Object().SetLocalPosition(TallScreen::OnCanvas(0, -595));
}

void Homebg::Start() {
  // Adds to the current scale, so a second run would stretch it again; a height scale of 1 becomes
  // 1.2.
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalScale(Object().LocalScale() + glm::vec3(0, 0.2f, 0));
}

void Logox::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(0, 420));
}

void Nuthome::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(-191, -460));
}

void MapFooter::Start() {
  if (TallScreen::RatioHundredths() >= 200) Object().SetLocalPosition(TallScreen::OnCanvas(-119, 367));
}
