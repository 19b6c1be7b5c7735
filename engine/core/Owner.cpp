/*
 * Ties work to the address of an object or component, plus the shared life flag that outlives it.
 */
#include "engine/core/Owner.h"

#include "engine/core/GameObject.h"

namespace engine {

Owner::Owner(const GameObject& object)
    : life_(object.Lifetime()), key_(&object), object_(const_cast<GameObject*>(&object)) {}

Owner::Owner(const Component& component)
    : life_(component.Lifetime()), key_(&component), object_(&component.Object()) {}

// The flag is tested first, since object_ may dangle once the owner has left.
bool Owner::Alive() const { return life_ && life_->alive && !object_->IsDestroyed(); }

bool Owner::Matches(const Owner& other) const {
  if (key_ == other.key_) return true;
  const bool otherIsObject = other.key_ == other.object_;
  return otherIsObject && object_ == other.object_;
}

}  // namespace engine
