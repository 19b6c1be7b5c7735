#pragma once
// The ice that covers a frozen ball, one picture per layer count (1 to 4: more layers are
// thicker, whiter and more cracked), and the shards that fly when a layer breaks.
#include <vector>

#include "engine/raster/Raster.h"

namespace engine {

class IceArt {
 public:
  static constexpr int MAX_LAYERS = 4;
  static constexpr float COVER_EXTENT = 1.25f;  // the cover's canvas, in ball radii
  static constexpr float BREAK_EXTENT = 2.4f;
  static constexpr int BREAK_FRAMES = 10;

  // `layers` is clamped to 1..4.
  static Raster Cover(int layers);
  static std::vector<Raster> BreakFrames(int layers);
};

}  // namespace engine
