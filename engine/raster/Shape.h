#pragma once
// Shapes for the CPU painter, as signed distance functions in pixels (negative inside,
// positive outside) with a bounding box. A distance field gives anti-aliased edges for
// free: coverage is how far the pixel centre lies inside the edge.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

namespace engine {

class Shape {
 public:
  using DistanceFn = std::function<float(glm::vec2)>;

  Shape() = default;
  // `bounds` must hold every point with a distance below zero.
  Shape(DistanceFn distance, const Rect& bounds) : distance_(std::move(distance)), bounds_(bounds) {}

  float Distance(glm::vec2 p) const { return distance_ ? distance_(p) : 1e9f; }
  const Rect& Bounds() const { return bounds_; }
  bool IsEmpty() const { return !distance_; }

  static Shape Disc(glm::vec2 center, float radius);
  static Shape Ellipse(glm::vec2 center, glm::vec2 radii);
  // A ring centred on the circle of `radius`, `width` wide.
  static Shape Ring(glm::vec2 center, float radius, float width);
  static Shape Box(const Rect& rect, float cornerRadius = 0);
  // A rectangle of `size` centred at `center`, turned by `angle` radians.
  static Shape RotatedBox(glm::vec2 center, glm::vec2 size, float angle, float cornerRadius = 0);
  // A straight stroke with round ends.
  static Shape Line(glm::vec2 a, glm::vec2 b, float width);
  // Joined strokes with round joins and ends.
  static Shape Polyline(std::vector<glm::vec2> points, float width);
  // A closed polygon (either winding, may be concave; even-odd inside test).
  static Shape Polygon(std::vector<glm::vec2> points);
  // A star of `points` tips between the two radii; the first tip points up (-y).
  static Shape Star(glm::vec2 center, float outer, float inner, int points, float rotation = 0);
  // A regular polygon with `sides`, the first corner up.
  static Shape Regular(glm::vec2 center, float radius, int sides, float rotation = 0);
  // A slice of a ring between two angles (radians, 0 to the right, clockwise on screen).
  static Shape Arc(glm::vec2 center, float radius, float width, float from, float to);

  Shape Union(const Shape& other) const;
  Shape Intersect(const Shape& other) const;
  Shape Subtract(const Shape& other) const;
  // Grows (positive) or shrinks the shape by `amount` pixels; rounds its corners.
  Shape Grow(float amount) const;
  Shape Translated(glm::vec2 offset) const;

 private:
  DistanceFn distance_;
  Rect bounds_;
};

// Points of a star outline, shared by shapes and rigs.
std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner, int points, float rotation = 0);

}  // namespace engine
