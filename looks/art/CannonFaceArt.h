#pragma once
// The crying face that pops up in front of the cannon when a laser hits it: a round
// yellow face with squeezed-shut eyes, a wobbling frown and two streams of tears.
#include "engine/raster/Raster.h"

namespace engine {

class CannonFaceArt {
 public:
  static constexpr int PIXELS = 256;         // canvas side
  static constexpr float WORLD_SIZE = 0.8f;  // the sprite's side: about the cannon's base

  static Raster CryingFace();
};

}  // namespace engine
