/*
 * Mirrors each enabled collider as a Box2D body and turns the overlaps Box2D finds into trigger
 * hooks and query results. A step moves the rigid bodies, places the collider bodies, lets Box2D
 * queue contacts, has the ledger reduce them to changes per object pair, and only then calls
 * hooks. Hooks may therefore add or remove colliders, and the dispatch checks each pair again
 * before telling anyone of an enter. A collider finds its body through slot_, which must match its
 * index in bodies_.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <glm/trigonometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Box2D moves nothing here (the transforms are the game's), so it steps with no time:
// it still finds and updates the contacts but skips its solver, which would only spend
// time (mostly on its own profiling timers) integrating bodies that never move. Without
// the solver no body ever falls asleep, so every pair keeps being tested.
constexpr float NO_TIME = 0.0f;
constexpr int NO_ITERATIONS = 0;

bool Live(const GameObject& o) { return !o.IsDestroyed() && o.ActiveInHierarchy(); }

// Calls `hook` on each active and enabled component of `receiver` while the receiver
// stays live and `keepGoing` holds. Index loop: a hook may add components.
template <class KeepGoing>
void Deliver(GameObject& receiver, GameObject& other, void (Component::*hook)(GameObject&), KeepGoing keepGoing) {
  const auto& components = receiver.Components();
  for (std::size_t i = 0; i < components.size() && Live(receiver) && keepGoing(); ++i) {
    Component& c = *components[i];
    if (c.IsActiveAndEnabled()) (c.*hook)(other);
  }
}

void DeliverExit(GameObject& receiver, GameObject& other) {
  // The touch is already over, so nothing but the receiver's own state can stop an exit.
  if (Live(receiver)) Deliver(receiver, other, &Component::OnTriggerExit, [] { return true; });
}

// The fixture keeps its shape object, so its contacts live on through a change of size
// instead of ending and beginning again.
void CopyShape(b2Shape& to, const b2Shape& from) {
  // The casts rely on each collider class building one kind of shape throughout its life. Whatever
  // is not a circle is copied as a polygon, so a further shape type needs its own branch.
  if (from.GetType() == b2Shape::e_circle)
    static_cast<b2CircleShape&>(to) = static_cast<const b2CircleShape&>(from);
  else
    static_cast<b2PolygonShape&>(to) = static_cast<const b2PolygonShape&>(from);
}

class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& probe, const b2Transform& at) : probe_(probe), at_(at) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // The broad phase compares only enlarged bounding boxes, so the shapes themselves are tested
    // here.
    if (b2TestOverlap(&probe_, 0, fixture->GetShape(), 0, at_, fixture->GetBody()->GetTransform()))
      found.push_back(&ContactQueue::ColliderOf(fixture)->Object());
    // Returning false would end the query at the first fixture.
    return true;
  }
  std::vector<GameObject*> found;

 private:
  const b2Shape& probe_;
  b2Transform at_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene&) : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // contacts_ is declared before world_, so it is destroyed after the b2World that points to it.
  world_->SetContactListener(&contacts_);
  world_->SetContactFilter(&contacts_);
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders and rigid bodies may outlive this world; a null world_ makes their OnDisable skip
  // the removal.
  for (Body& b : bodies_) b.collider->world_ = nullptr;
  for (Rigidbody* body : moving_) body->world_ = nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
  b2BodyDef def;
  // Box2D makes contacts only where at least one body is dynamic, so static or kinematic bodies
  // would never report each other.
  def.type = b2_dynamicBody;
  def.gravityScale = 0;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider.world_ = this;
  collider.slot_ = bodies_.size();
  bodies_.push_back({&collider, world_->CreateBody(&def), nullptr, glm::vec2(0), 0.0f, glm::vec2(0), 0});
  // Forced, because the zeros stored above are placeholders that could equal the real transform;
  // this also creates the fixture.
  Place(bodies_.back(), true);
}

void PhysicsWorld::Remove(Collider& collider) {
  const std::size_t slot = collider.slot_;
  // The ledger must settle the collider's pairs itself, as the end reports from DestroyBody are
  // muted below.
  const std::vector<GameObject*> untouched = ledger_.Remove(collider);
  contacts_.SetMuted(true);
  world_->DestroyBody(bodies_[slot].body);
  contacts_.SetMuted(false);
  // The last body fills the gap, so removal shifts nothing else: taking slot 1 of 4 moves the body
  // in slot 3 to slot 1 and updates its collider's slot_.
  if (slot + 1 != bodies_.size()) {
    bodies_[slot] = bodies_.back();
    bodies_[slot].collider->slot_ = slot;
  }
  bodies_.pop_back();
  collider.world_ = nullptr;
  // Hooks come last, when bodies_, the ledger and the collider agree again, since a hook may add
  // or remove colliders itself.
  for (GameObject* other : untouched) DeliverExit(*other, collider.Object());
}

void PhysicsWorld::PlaceBodies() {
  for (Body& b : bodies_) Place(b, false);
}

// Compares the object with the values stored at the last placement, so a body that has not changed
// costs no Box2D call.
void PhysicsWorld::Place(Body& b, bool force) {
  const GameObject& object = b.collider->Object();
  const glm::vec3 lossy = object.LossyScale();
  const glm::vec2 scale(lossy.x, lossy.y);
  bool moved = force;
  if (force || scale != b.scale || b.collider->shapeVersion_ != b.shapeVersion) {
    b.scale = scale;
    // Stored before the shape is built, so a refused setting is logged once per change and not at
    // every step.
    b.shapeVersion = b.collider->shapeVersion_;
    // Reshape stands first because || would skip it when moved is already true.
    moved = Reshape(b, scale) || moved;
  }
  const glm::vec3 position = object.Position();
  const float angle = glm::radians(object.RotationZ());
  if (moved || position.x != b.position.x || position.y != b.position.y || angle != b.angle) {
    b.position = glm::vec2(position.x, position.y);
    b.angle = angle;
    // Also refreshes the broad-phase box after a change of shape.
    b.body->SetTransform(b2Vec2(position.x, position.y), angle);
  }
}

bool PhysicsWorld::Reshape(Body& b, const glm::vec2& scale) {
  const std::unique_ptr<b2Shape> shape = b.collider->BuildShape(scale);
  // A refused shape leaves the present fixture as it is, or the body without one if it never had a
  // usable shape.
  if (!shape) return false;
  if (b.fixture) {
    CopyShape(*b.fixture->GetShape(), *shape);
    return true;
  }
  b2FixtureDef def;
  // CreateFixture clones the shape, so the local one may be freed on return.
  def.shape = shape.get();
  def.isSensor = true;
  def.userData.pointer = reinterpret_cast<uintptr_t>(b.collider);
  b.fixture = b.body->CreateFixture(&def);
  return true;
}

void PhysicsWorld::AddBody(Rigidbody& body) { moving_.push_back(&body); }

void PhysicsWorld::RemoveBody(Rigidbody& body) { std::erase(moving_, &body); }

void PhysicsWorld::Integrate(float dt) {
  std::vector<Rigidbody*> order = moving_;
  std::sort(order.begin(), order.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->Object().Id() < b->Object().Id(); });
  // The position is read at each body's turn, so it includes what earlier moves did to it. A
  // velocity of 3 with dt 0.5 adds 1.5.
  for (Rigidbody* body : order)
    if (!body->Object().IsDestroyed()) body->Object().SetPosition(body->Object().Position() + body->velocity * dt);
}

void PhysicsWorld::Step(float dt) {
  Integrate(dt);
  PlaceBodies();
  world_->Step(NO_TIME, NO_ITERATIONS, NO_ITERATIONS);
  Dispatch(ledger_.Apply(contacts_.Take()));
}

void PhysicsWorld::Dispatch(const StepChanges& changes) {
  for (const PairExit& exit : changes.exits) {
    // The told flags travel with the exit because the ledger has already erased the pair.
    if (exit.toldLow) DeliverExit(*exit.pair.low, *exit.pair.high);
    if (exit.toldHigh) DeliverExit(*exit.pair.high, *exit.pair.low);
  }
  for (const ObjectPair& pair : changes.enters) {
    if (!StillTouching(pair)) continue;
    TellEnter(*pair.low, *pair.high, pair);
    // The first object's hooks may have destroyed either object or removed a collider.
    if (!StillTouching(pair)) continue;
    TellEnter(*pair.high, *pair.low, pair);
  }
}

bool PhysicsWorld::StillTouching(const ObjectPair& pair) const {
  return !pair.low->IsDestroyed() && !pair.high->IsDestroyed() && ledger_.Touching(*pair.low, *pair.high);
}

void PhysicsWorld::TellEnter(GameObject& receiver, GameObject& other, const ObjectPair& pair) {
  // Marked before the hooks run: if one of them removes a collider, the ledger already knows that
  // this receiver is owed an exit. A receiver that is not live stays unmarked and so gets no exit
  // either.
  if (!Live(receiver) || !ledger_.MarkTold(receiver, other)) return;
  Deliver(receiver, other, &Component::OnTriggerEnter, [&] { return StillTouching(pair); });
}

std::vector<GameObject*> PhysicsWorld::OverlapCircle(const glm::vec2& center, float radius) {
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
    spdlog::error("OverlapCircle at ({}, {}) with radius {}: not a circle; nothing found", center.x, center.y, radius);
    return {};
  }
  // Placing the bodies does not step Box2D, so a query sees current transforms without producing
  // trigger reports.
  PlaceBodies();
  b2CircleShape probe;
  probe.m_radius = radius;
  const b2Transform at(b2Vec2(center.x, center.y), b2Rot(0));
  b2AABB box;
  probe.ComputeAABB(&box, at, 0);
  OverlapQuery query(probe, at);
  world_->QueryAABB(&query, box);
  std::vector<GameObject*>& found = query.found;
  // Destroyed objects keep their colliders here until they leave the scene, so they are filtered
  // out.
  std::erase_if(found, [](const GameObject* o) { return o->IsDestroyed(); });
  std::sort(found.begin(), found.end(), [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); });
  // An object with two overlapping colliders was found twice; sorting by Id made its entries
  // adjacent, as unique requires.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine
