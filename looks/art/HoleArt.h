#pragma once
// The hole at the end of every path, in 20 moods: stage 0 is calm (a cool blue rim, a
// slow faint swirl, no teeth); each stage towards 19 warms the rim through green and
// yellow to angry red, brightens its glow, winds the swirl tighter and grows the teeth.
#include "engine/raster/Raster.h"
#include "engine/render/Color.h"

namespace engine {

class HoleArt {
 public:
  static constexpr int STAGES = 20;
  static constexpr int PIXELS = 320;           // canvas side (1.4 times design size)
  static constexpr float RIM_RADIUS = 112;     // pixels from the centre to the middle of the rim
  static constexpr float WORLD_SIZE = 1.15f;   // the sprite's side in world units

  // `stage` is clamped to 0..19.
  static Raster Hole(int stage);
  // The rim's glow colour at a stage.
  static Color RimColor(int stage);
};

}  // namespace engine
