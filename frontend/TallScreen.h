#pragma once
// The layout rules for tall phones. Each component moves (or stretches) its own element on
// its first frame by the screen's shape r = height / width, rounded to two decimals with
// ties to even: 1.78 on a 16:9 phone, 2.22 on a 20:9 one, 1.33 on a 4:3 tablet. Narrower
// screens keep the scene's layout.
//
// The positions are those of the 720-unit-wide design canvas, halved onto this game's
// 360-unit canvas (DESIGN_TO_CANVAS).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class TallScreen {
 public:
  static constexpr float DESIGN_TO_CANVAS = 0.5f;

  // r in hundredths (222 for 2.22), from the screen's current size.
  static int RatioHundredths();
  static float Ratio() { return static_cast<float>(RatioHundredths()) / 100.0f; }
  // A position of the design canvas on this game's canvas.
  static glm::vec3 OnCanvas(float x, float y) { return {x * DESIGN_TO_CANVAS, y * DESIGN_TO_CANVAS, 0}; }
};

// The play scene's header: (0, 632) above r = 2, (0, 580) at exactly 2.
class Headerinmain : public engine::Component {
 public:
  void Start() override;
  static float Tile() { return TallScreen::Ratio(); }
};

// The play scene's footer: (0, -641) above r = 2, (0, -595) at exactly 2.
class Footerinmain : public engine::Component {
 public:
  void Start() override;
};

// The home backdrop: from r = 2, 0.2 taller.
class Homebg : public engine::Component {
 public:
  void Start() override;
};

// The home logo: from r = 2, at (0, 420).
class Logox : public engine::Component {
 public:
  void Start() override;
};

// The home buttons: from r = 2, at (-191, -460).
class Nuthome : public engine::Component {
 public:
  void Start() override;
};

// The map's footer buttons: from r = 2, at (-119, 367).
class MapFooter : public engine::Component {
 public:
  void Start() override;
};
