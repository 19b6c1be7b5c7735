#pragma once
// Frames of the short effects. Each returns the frames in order, all of one size, the
// effect centred; the extent (in ball radii from the centre) sets that size.
#include <vector>

#include "engine/raster/Raster.h"

namespace engine {

class EffectArt {
 public:
  // Effects are soft and brief, so they are painted at 1.2 times design size: a ball's
  // radius is this many pixels in their frames.
  static constexpr float BALL_RADIUS_PIXELS = 62;
  static constexpr int FRAMES = 12;
  static constexpr float BURST_EXTENT = 2.6f;
  static constexpr float BOMB_EXTENT = 3.6f;
  static constexpr float SMOKE_EXTENT = 2.4f;

  // A ball of colour `color` (0 to 5) bursting: flash, ring and sparks of its colour.
  static std::vector<Raster> Explosion(int color);
  // A bomb going off: fireball, shock ring, smoke and debris.
  static std::vector<Raster> BombExplosion();
  // A rainbow ring with sparkles (a colour change or a freeze landing).
  static std::vector<Raster> ColorBurst();
  // Pale wisps curling away (a ghost ball bursting).
  static std::vector<Raster> GhostBurst();
  // A red-orange blast with clock splinters (a time bomb going off).
  static std::vector<Raster> TimeBombBurst();
  // A grey puff with sparkles (a hidden ball showing its colour).
  static std::vector<Raster> HiddenReveal();
  // A square frame reaching `extent` ball radii from its centre.
  static Raster Canvas(float extent);

  // Slow curling smoke that loops seamlessly (the hole's smoke).
  static std::vector<Raster> Smoke();
};

}  // namespace engine
