#pragma once
// A kinematic body: its object moves at `velocity` (world units per second) and nothing
// pushes it back. While the component is active and enabled the scene's PhysicsWorld
// integrates it at the start of each physics step, before the colliders are placed, so
// the step's contacts see the moved position: world position += velocity x dt. Bodies
// move in order of object Id; a child with its own body is moved after its parent has
// carried it. No gravity, no forces, and contacts never change a velocity.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  glm::vec3 velocity{0};

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
