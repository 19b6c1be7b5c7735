#include "kit/fitting/TallScreen.h"

#include <cmath>

#include "engine/render/Screen.h"

int TallScreen::RatioHundredths() {
  const glm::ivec2 size = engine::Screen::Size();
  if (size.x <= 0) return 0;
  // std::nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(static_cast<double>(size.y) * 100.0 / size.x));
}
