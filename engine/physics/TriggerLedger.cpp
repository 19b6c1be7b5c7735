/*
 * Reduces contacts between colliders to touches between objects. partners_ links touching
 * colliders in both directions, while pairs_ counts those links per object pair and remembers
 * which side has heard of the enter. Apply books a whole step's events and Remove takes out one
 * collider; both erase a pair once its count reaches zero.
 */
#include "engine/physics/TriggerLedger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerLedger::Key TriggerLedger::KeyOf(const GameObject& a, const GameObject& b) {
  // Ordered, so both argument orders reach the same entry: Ids 7 and 3 give (3, 7).
  return std::minmax(a.Id(), b.Id());
}

TriggerLedger::PairState& TriggerLedger::StateOf(const Collider& a, const Collider& b) {
  GameObject& objectA = a.Object();
  GameObject& objectB = b.Object();
  auto [it, made] = pairs_.try_emplace(KeyOf(objectA, objectB));
  if (made) {
    const bool aFirst = objectA.Id() < objectB.Id();
    it->second.pair = aFirst ? ObjectPair{&objectA, &objectB} : ObjectPair{&objectB, &objectA};
  }
  return it->second;
}

bool TriggerLedger::Link(const Collider& a, const Collider& b) {
  auto& ofA = partners_[&a];
  // A repeated begin returns false, so the caller does not count the link twice.
  if (std::find(ofA.begin(), ofA.end(), &b) != ofA.end()) return false;
  ofA.push_back(&b);
  partners_[&b].push_back(&a);
  return true;
}

bool TriggerLedger::Unlink(const Collider& a, const Collider& b) {
  auto itA = partners_.find(&a);
  auto itB = partners_.find(&b);
  // An end without a matching link returns false and leaves the count alone.
  if (itA == partners_.end() || itB == partners_.end() || std::erase(itA->second, &b) == 0) return false;
  std::erase(itB->second, &a);
  if (itA->second.empty()) partners_.erase(itA);
  if (itB->second.empty()) partners_.erase(itB);
  return true;
}

StepChanges TriggerLedger::Apply(const std::vector<ContactEvent>& events) {
  std::map<Key, bool> touchedBefore;
  for (const ContactEvent& e : events) {
    PairState& state = StateOf(*e.a, *e.b);
    // try_emplace keeps the first value, the state before this batch. A pair whose count goes 1,
    // 0, 1 within one step thus reports nothing.
    touchedBefore.try_emplace(KeyOf(*state.pair.low, *state.pair.high), state.touching > 0);
    if (e.begin ? Link(*e.a, *e.b) : Unlink(*e.a, *e.b)) state.touching += e.begin ? 1 : -1;
  }
  StepChanges changes;
  // The map is ordered by key, which puts exits and enters in Id order.
  for (const auto& [key, before] : touchedBefore) {
    auto it = pairs_.find(key);
    const bool now = it->second.touching > 0;
    if (before && !now) changes.exits.push_back({it->second.pair, it->second.toldLow, it->second.toldHigh});
    if (!before && now) changes.enters.push_back(it->second.pair);
    // Also clears an entry that StateOf made for an unmatched end.
    if (!now) pairs_.erase(it);
  }
  return changes;
}

bool TriggerLedger::Touching(const GameObject& a, const GameObject& b) const {
  auto it = pairs_.find(KeyOf(a, b));
  return it != pairs_.end() && it->second.touching > 0;
}

bool TriggerLedger::MarkTold(const GameObject& receiver, const GameObject& other) {
  auto it = pairs_.find(KeyOf(receiver, other));
  // Refusing an ended pair keeps the caller from delivering a stale enter.
  if (it == pairs_.end() || it->second.touching == 0) return false;
  (it->second.pair.low == &receiver ? it->second.toldLow : it->second.toldHigh) = true;
  return true;
}

std::vector<GameObject*> TriggerLedger::Remove(const Collider& collider) {
  std::vector<GameObject*> untouched;
  auto found = partners_.find(&collider);
  if (found == partners_.end()) return untouched;
  // Copied because Unlink edits this list and erases it when empty.
  const std::vector<const Collider*> partners = found->second;
  for (const Collider* partner : partners) {
    Unlink(collider, *partner);
    auto it = pairs_.find(KeyOf(collider.Object(), partner->Object()));
    // Other colliders may still hold the pair together: a count of 2 drops to 1 and no exit is
    // due.
    if (it == pairs_.end() || --it->second.touching > 0) continue;
    const bool partnerIsLow = it->second.pair.low == &partner->Object();
    // A partner that was never told of the enter is left out.
    if (partnerIsLow ? it->second.toldLow : it->second.toldHigh) untouched.push_back(&partner->Object());
    pairs_.erase(it);
  }
  std::sort(untouched.begin(), untouched.end(),
            [](const GameObject* x, const GameObject* y) { return x->Id() < y->Id(); });
  return untouched;
}

}  // namespace engine
