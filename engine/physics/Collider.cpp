/*
 * Enters a collider into the scene's physics world and withdraws it again, and marks its shape
 * stale when the offset changes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::SetOffset(const glm::vec2& offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::OnEnable() { GetScene().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  // Null when the physics world was destroyed first.
  if (world_) world_->Remove(*this);
}

}  // namespace engine
