#pragma once
// The measures that the ball pictures (plain, special and iced) are painted with.
#include "engine/raster/ArtScale.h"

namespace engine::ballpaint {

inline constexpr float R = ArtScale::BALL_PAINT_RADIUS;
// Widths and blurs are tuned on a ball of radius 51 pixels and scale with the painted size.
inline constexpr float PX = R / 51;

}  // namespace engine::ballpaint
