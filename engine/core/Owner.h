#pragma once
// The owner of a routine, delayed task or tween: a GameObject or a Component. Work
// owned by something that has left the scene is dropped and never runs again.
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Component;

class Owner {
 public:
  Owner(const GameObject& object);
  Owner(const Component& component);

  // False once the owner has left the scene or has been marked for destruction: work of
  // a dying owner does not run in its last frame either.
  bool Alive() const;
  // Matches work started on this very object or component (or, for an object, on any of
  // its components).
  bool Matches(const Owner& other) const;
  GameObject* Object() const { return object_; }

 private:
  LifePtr life_;
  const void* key_;
  GameObject* object_;
};

}  // namespace engine
