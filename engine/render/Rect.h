#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: x, y is the corner with the smaller coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
  glm::vec2 Size() const { return {width, height}; }
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  static Rect FromCenter(const glm::vec2& c, const glm::vec2& size) {
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
