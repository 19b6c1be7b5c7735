#pragma once
// The books behind trigger reports: which collider pairs touch, how many touching
// collider pairs each object pair has, and which side of an object pair has been told
// OnTriggerEnter. Objects hear one enter when their first collider pair starts touching
// and one exit when the last one stops, and an exit only ever follows an enter the same
// object was told.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/ContactQueue.h"

namespace engine {

class GameObject;

// Two objects, the one created first (lower Id) as `low`.
struct ObjectPair {
  GameObject* low;
  GameObject* high;
};

// An object pair that stopped touching, with the sides that had been told it started.
struct PairExit {
  ObjectPair pair;
  bool toldLow;
  bool toldHigh;
};

// What one physics step changed, each list in order of (low Id, high Id).
struct StepChanges {
  std::vector<PairExit> exits;
  std::vector<ObjectPair> enters;
};

class TriggerLedger {
 public:
  // Books one step's reports. An object pair whose touching count goes from zero to
  // more is an enter, from more to zero an exit; a pair that ends the step as it began
  // (one collider pair stops as another starts) is neither.
  StepChanges Apply(const std::vector<ContactEvent>& events);

  bool Touching(const GameObject& a, const GameObject& b) const;
  // Records that `receiver` (one of the pair) is being told the pair touches; false when
  // the pair no longer touches.
  bool MarkTold(const GameObject& receiver, const GameObject& other);

  // Forgets every collider pair of a collider leaving the world. Returns the objects that
  // thereby stop touching the collider's object and had been told they touched it, in Id
  // order; the collider's own object is not among them.
  std::vector<GameObject*> Remove(const Collider& collider);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct PairState {
    ObjectPair pair;
    int touching = 0;
    bool toldLow = false;
    bool toldHigh = false;
  };

  static Key KeyOf(const GameObject& a, const GameObject& b);
  PairState& StateOf(const Collider& a, const Collider& b);
  bool Link(const Collider& a, const Collider& b);
  bool Unlink(const Collider& a, const Collider& b);

  std::map<Key, PairState> pairs_;
  // The colliders each collider touches.
  std::unordered_map<const Collider*, std::vector<const Collider*>> partners_;
};

}  // namespace engine
