#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A colour channel in [0, 1] as a byte, rounded to the nearest; values outside are clamped.
inline std::uint8_t ChannelByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace engine
