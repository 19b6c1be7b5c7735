#pragma once
// Base of the trigger colliders. A collider is in the scene's PhysicsWorld while it is
// active and enabled: OnEnable adds it, OnDisable (deactivation, disabling, destruction)
// takes it out. Its shape is given in the object's space: offset and size follow the
// object's world (lossy) scale, and the shape turns with the object's z rotation.
#include <cstddef>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class b2Shape;

namespace engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  const glm::vec2& Offset() const { return offset_; }
  void SetOffset(const glm::vec2& offset);
  // In a physics world at the moment (active and enabled).
  bool InWorld() const { return world_ != nullptr; }

  void OnEnable() final;
  void OnDisable() final;

 protected:
  explicit Collider(const glm::vec2& offset) : offset_(offset) {}
  // Call when a setting of the shape changed; the body takes the new shape before the
  // next step or query.
  void ShapeChanged() { ++shapeVersion_; }

 private:
  friend class PhysicsWorld;

  // The sensor shape in the body's frame for an object of world scale `scale`, or null
  // when the settings make no usable shape (the collider then keeps its last one).
  virtual std::unique_ptr<b2Shape> BuildShape(const glm::vec2& scale) const = 0;

  glm::vec2 offset_;
  unsigned shapeVersion_ = 0;
  PhysicsWorld* world_ = nullptr;
  std::size_t slot_ = 0;  // index of its body in the world
};

}  // namespace engine
