/*
 * Turns a pixel position into a colour. The factories reduce the position to one number, by
 * projection, distance or angle, and their closures look that number up in a gradient they own.
 */
#include "engine/raster/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {

Color Gradient::Sample(float t) const {
  if (stops_.empty()) return Color::Clear();
  if (t <= stops_.front().at) return stops_.front().color;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    const GradientStop& b = stops_[i];
    // Two stops at the same place make a hard edge; exactly on it, the earlier stop's colour wins.
    if (t <= b.at) {
      const GradientStop& a = stops_[i - 1];
      const float span = b.at - a.at;
      return Color::Lerp(a.color, b.color, span > 0 ? (t - a.at) / span : 1.0f);
    }
  }
  return stops_.back().color;
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, Gradient gradient) {
  const glm::vec2 axis = to - from;
  const float len2 = std::max(glm::dot(axis, axis), 1e-6f);
  return Paint([=, g = std::move(gradient)](glm::vec2 p) { return g.Sample(glm::dot(p - from, axis) / len2); });
}

Paint Paint::Radial(glm::vec2 center, float radius, Gradient gradient, glm::vec2 scale) {
  const glm::vec2 r = std::max(radius, 1e-3f) * scale;
  return Paint([=, g = std::move(gradient)](glm::vec2 p) { return g.Sample(glm::length((p - center) / r)); });
}

Paint Paint::Sweep(glm::vec2 center, float start, Gradient gradient) {
  constexpr float TAU = 2 * std::numbers::pi_v<float>;
  return Paint([=, g = std::move(gradient)](glm::vec2 p) {
    const glm::vec2 d = p - center;
    float t = (std::atan2(d.y, d.x) - start) / TAU;
    // Wraps the angle into one turn, as atan2 less the start may be negative: -0.25 becomes 0.75.
    t -= std::floor(t);
    return g.Sample(t);
  });
}

}  // namespace engine
