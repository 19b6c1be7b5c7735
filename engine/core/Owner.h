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

  bool Alive() const { return life_ && life_->alive; }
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
