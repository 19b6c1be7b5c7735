#pragma once
// A round trigger: `radius` in the object's space, scaled by the object's world x scale.
// Exactly touching circles count as overlapping: the shape carries SKIN beyond its
// radius, so two balls of radius 0.26 placed 0.52 apart touch despite rounding.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  static constexpr float SKIN = 0.005f;

  explicit CircleCollider(float radius = 0.5f, const glm::vec2& offset = glm::vec2(0))
      : Collider(offset), radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  std::unique_ptr<b2Shape> BuildShape(const glm::vec2& scale) const override;

  float radius_;
};

}  // namespace engine
