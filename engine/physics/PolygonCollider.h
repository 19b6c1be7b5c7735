#pragma once
// A convex trigger through up to MAX_POINTS points in the object's space (Box2D's limit
// for one polygon). The shape is the convex hull of the points; a set of points that
// encloses no area is refused with a message and the collider keeps its previous shape.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  static constexpr std::size_t MAX_POINTS = 8;

  explicit PolygonCollider(std::vector<glm::vec2> points, const glm::vec2& offset = glm::vec2(0))
      : Collider(offset), points_(std::move(points)) {}

  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

 private:
  std::unique_ptr<b2Shape> BuildShape(const glm::vec2& scale) const override;

  std::vector<glm::vec2> points_;
};

}  // namespace engine
