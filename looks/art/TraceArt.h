#pragma once
// The glowing marker that runs down a path before the first wave, showing where the
// chain will roll: path 0's is icy blue, path 1's is gold.
#include "engine/raster/Raster.h"

namespace engine {

class TraceArt {
 public:
  static constexpr int PIXELS = 108;
  static constexpr float WORLD_SIZE = 0.36f;
  static Raster Marker(int path);
};

}  // namespace engine
