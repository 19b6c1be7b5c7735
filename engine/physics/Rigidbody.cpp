/*
 * Registers a moving object with the scene's physics world while enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
  world_ = &GetScene().System<PhysicsWorld>();
  world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
  // Null if the physics world was destroyed first.
  if (world_) world_->RemoveBody(*this);
  world_ = nullptr;
}

}  // namespace engine
