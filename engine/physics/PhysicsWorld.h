#pragma once
// The scene's trigger world, stepped after LateUpdate. Every collider is a dynamic Box2D
// body with gravity scale 0 and one sensor fixture. The game's transforms are the truth:
// before each step and each query every body is placed from its object's world position,
// z rotation and scale; Box2D only finds overlaps.
//
// Reports. Box2D's begin and end contacts are only queued while it runs; once
// b2World::Step has returned they are booked per object pair and dispatched to every
// active and enabled component of both objects:
//  - OnTriggerEnter(other) once when the pair's first collider pair starts touching, and
//    OnTriggerExit(other) once when its last one stops. A pair that merely changes which
//    of its colliders touch hears nothing. Colliders of one object never touch each other.
//  - All of a step's exits come before its enters; each list goes in order of the lower
//    object Id, then the higher. Within a pair the object created first (lower Id) hears
//    first.
//  - An enter is dropped when, by its turn, either object has been destroyed or the two
//    no longer touch (a collider was removed meanwhile). It reaches the second object only
//    if that still holds once the first object's hooks have run.
//  - An exit reaches only an object that was told the matching enter, never one that has
//    been destroyed or deactivated since.
//
// Removal. A collider leaves the world when it is deactivated, disabled or destroyed
// (OnDisable). The objects that thereby stop touching its object, and had been told they
// touched it, receive OnTriggerExit(its object) once, at once, from the removal call, after
// Box2D has finished removing the body (the EndContact reports of b2World::DestroyBody
// are dropped). The removed object hears nothing more. A destroyed object's colliders
// leave at the end of the frame, when the object leaves the scene; it is still readable
// then and other.IsDestroyed() tells the receiver why it left.
// A collider enabled again while it overlaps reports a fresh enter at the next step.
//
// Motion. Each step first moves the Rigidbody objects by their velocity (Rigidbody.h);
// everything else stays where the game put it.
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/physics/ContactQueue.h"
#include "engine/physics/TriggerLedger.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // Places the bodies, steps Box2D and dispatches the step's reports.
  void Step(float dt) override;

  // The live objects, in Id order, with a collider overlapping the circle (touching
  // counts); radius 0 tests a point. Sees the transforms as they are now.
  std::vector<GameObject*> OverlapCircle(const glm::vec2& center, float radius);

  std::size_t ColliderCount() const { return bodies_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  struct Body {
    Collider* collider;
    b2Body* body;
    b2Fixture* fixture;  // null while the collider has never had a usable shape
    glm::vec2 position;
    float angle;
    glm::vec2 scale;
    unsigned shapeVersion;
  };

  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void Integrate(float dt);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void PlaceBodies();
  void Place(Body& body, bool force);
  bool Reshape(Body& body, const glm::vec2& scale);
  void Dispatch(const StepChanges& changes);
  bool StillTouching(const ObjectPair& pair) const;
  void TellEnter(GameObject& receiver, GameObject& other, const ObjectPair& pair);

  ContactQueue contacts_;
  TriggerLedger ledger_;
  std::unique_ptr<b2World> world_;
  std::vector<Body> bodies_;
  std::vector<Rigidbody*> moving_;
};

}  // namespace engine
