#pragma once
// The pointing hand of the first level's lesson: a white cartoon glove with a dark outline
// and a blue cuff, its index finger straight up. SIZE design pixels, painted at
// UiArt::PAINT_SCALE; the fingertip sits at FINGERTIP (a share of the picture's width and
// height from its top-left corner), so a hand turned about that point still touches its
// target.
#include <glm/vec2.hpp>

#include "engine/raster/Raster.h"

namespace engine {

class HandArt {
 public:
  static constexpr glm::vec2 SIZE{120, 160};
  static constexpr glm::vec2 FINGERTIP{0.36f, 0.03f};

  static Raster Hand();
};

}  // namespace engine
