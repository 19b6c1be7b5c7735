#pragma once
// The shared rule of the tall-phone layout: the screen's shape r = height / width, rounded
// to two decimals with ties to even (1.78 on a 16:9 phone, 2.22 on a 20:9 one, 1.33 on a 4:3
// tablet). Each layout component (Headerinmain, Footerinmain, Homebg, Logox, Nuthome,
// MapFooter) moves or stretches its own element on its first frame by r; narrower screens
// keep the scene's layout.
//
// The positions are those of the 720-unit-wide design canvas, halved onto this game's
// 360-unit canvas (DESIGN_TO_CANVAS).
#include <glm/vec3.hpp>

class TallScreen {
 public:
  static constexpr float DESIGN_TO_CANVAS = 0.5f;

  // r in hundredths (222 for 2.22), from the screen's current size.
  static int RatioHundredths();
  static float Ratio() { return static_cast<float>(RatioHundredths()) / 100.0f; }
  // A position of the design canvas on this game's canvas.
  static glm::vec3 OnCanvas(float x, float y) { return {x * DESIGN_TO_CANVAS, y * DESIGN_TO_CANVAS, 0}; }
};
