#pragma once
// Box2D's contact callbacks for the trigger world. They only record what happened: no
// game code may run inside b2World::Step or b2World::DestroyBody, so the physics world
// reads the queue once Box2D has returned.
#include <vector>

#include <box2d/b2_world_callbacks.h>

namespace engine {

class Collider;

struct ContactEvent {
  bool begin;  // false: the two colliders stopped touching
  const Collider* a;
  const Collider* b;
};

class ContactQueue : public b2ContactListener, public b2ContactFilter {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  // Colliders of one object never report each other.
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  // While muted, reports are dropped (a body being removed reports its own ends).
  void SetMuted(bool muted) { muted_ = muted; }
  // The reports since the last call, in the order Box2D made them.
  std::vector<ContactEvent> Take();

  static const Collider* ColliderOf(b2Fixture* fixture);

 private:
  void Push(bool begin, b2Contact* contact);

  std::vector<ContactEvent> events_;
  bool muted_ = false;
};

}  // namespace engine
