#pragma once
// The point lists that letters and figures are drawn from: stroke boxes are 1 tall with y
// pointing down, and angles are in degrees, 0 to the right and 90 downwards.
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::strokes {

using Points = std::vector<glm::vec2>;

inline constexpr float DEG = std::numbers::pi_v<float> / 180;

// An elliptic arc about `c` with radii `r`, from angle `from` to `to`.
inline Points Arc(glm::vec2 c, glm::vec2 r, float from, float to, int steps) {
  Points out;
  for (int i = 0; i <= steps; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * DEG;
    out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

// `b` drawn on from the end of `a`, as one stroke.
inline Points Then(Points a, const Points& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace engine::strokes
