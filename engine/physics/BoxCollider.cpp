/*
 * Turns a size and offset into the box polygon that the collider's body carries, and builds
 * nothing for a negative or non-finite size.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <box2d/b2_polygon_shape.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec2& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider::BuildShape(const glm::vec2& scale) const {
  // The negated >= also catches NaN, which fails every comparison; a size of zero passes.
  if (!(size_.x >= 0 && size_.y >= 0) || !std::isfinite(size_.x) || !std::isfinite(size_.y)) {
    spdlog::error("Box collider on '{}' has size {} x {}; the setting is ignored", Object().Name(), size_.x,
                  size_.y);
    return nullptr;
  }
  auto box = std::make_unique<b2PolygonShape>();
  // SetAsBox takes half extents: size 2 x 1 at scale (-3, 1) gives 3 and 0.5. The offset keeps its
  // sign, so mirroring flips it.
  box->SetAsBox(0.5f * size_.x * std::abs(scale.x), 0.5f * size_.y * std::abs(scale.y),
                b2Vec2(Offset().x * scale.x, Offset().y * scale.y), 0.0f);
  return box;
}

}  // namespace engine
