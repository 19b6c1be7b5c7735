/*
 * Builds a collider's circle from its radius, its offset and the object's scale.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

#include <box2d/b2_circle_shape.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<b2Shape> CircleCollider::BuildShape(const glm::vec2& scale) const {
  // Negated so that NaN is refused along with negative radii.
  if (!(radius_ >= 0) || !std::isfinite(radius_)) {
    spdlog::error("Circle collider on '{}' has radius {}; the setting is ignored", Object().Name(), radius_);
    return nullptr;
  }
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p.Set(Offset().x * scale.x, Offset().y * scale.y);
  // Radius 0.5 at x scale -2 gives 1 plus SKIN, 1.005; without abs a mirrored object would get a
  // negative radius.
  circle->m_radius = radius_ * std::abs(scale.x) + SKIN;
  return circle;
}

}  // namespace engine
