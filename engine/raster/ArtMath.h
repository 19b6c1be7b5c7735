#pragma once
// The circle arithmetic that the painted pictures share.
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

namespace engine {

inline constexpr float PI = std::numbers::pi_v<float>;

// The point at `angle` (radians, 0 to the right) and distance `radius` from the origin.
inline glm::vec2 Polar(float angle, float radius) { return radius * glm::vec2(std::cos(angle), std::sin(angle)); }

}  // namespace engine
