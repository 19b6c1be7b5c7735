#pragma once
// Sizes shared by the painted pictures. The world has 200 pixels per unit at the 720 x 1280
// design size; pictures are painted about twice their design size so they stay crisp on
// larger screens.
#include <string>

#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"
#include "engine/render/Sprite.h"

namespace engine {

struct ArtScale {
  static constexpr float PIXELS_PER_UNIT = 200;        // design pixels per world unit
  static constexpr float BALL_RADIUS = 0.26f;          // world units
  static constexpr int BALL_PIXELS = 160;              // a ball picture's side (1.5 times design)
  static constexpr float BALL_PAINT_RADIUS = 79;       // the ball's radius in that picture
  static constexpr float DESIGN_WIDTH = 720, DESIGN_HEIGHT = 1280;

  // World units per painted pixel of a ball picture.
  static constexpr float BallUnitsPerPixel() { return BALL_RADIUS / BALL_PAINT_RADIUS; }
  // World size of a picture of `pixels` painted at the ball pictures' density.
  static glm::vec2 BallDensitySize(glm::vec2 pixels) { return pixels * BallUnitsPerPixel(); }
  // World size of a picture of `pixels` on which a ball's radius is `ballRadius` pixels.
  static glm::vec2 SizeAtBallRadius(glm::vec2 pixels, float ballRadius) { return pixels * (BALL_RADIUS / ballRadius); }
};

// A sprite of the whole painted picture.
Sprite MakeSprite(std::string name, const Raster& raster, glm::vec2 worldSize, glm::vec2 pivot = {0.5f, 0.5f});

}  // namespace engine
