/*
 * Records Box2D's begin and end reports as pairs of colliders, read from the pointer in each
 * fixture's user data, and hands them over as one batch.
 */
#include "engine/physics/ContactQueue.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Collider.h"

namespace engine {

const Collider* ContactQueue::ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<const Collider*>(fixture->GetUserData().pointer);
}

void ContactQueue::BeginContact(b2Contact* contact) { Push(true, contact); }

void ContactQueue::EndContact(b2Contact* contact) { Push(false, contact); }

bool ContactQueue::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  // This replaces Box2D's default filter, so the fixtures' category and mask bits have no effect.
  return &ColliderOf(fixtureA)->Object() != &ColliderOf(fixtureB)->Object();
}

void ContactQueue::Push(bool begin, b2Contact* contact) {
  if (muted_) return;
  events_.push_back({begin, ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
}

std::vector<ContactEvent> ContactQueue::Take() {
  std::vector<ContactEvent> taken = std::move(events_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  events_.clear();
  return taken;
}

}  // namespace engine
