#pragma once
// Multicast callbacks. A subscriber either keeps the returned Subscription (it
// unsubscribes when destroyed, so a component member ends with its component) or names
// an owner whose departure from the scene drops the callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Callback callback) {
    std::uint64_t id = Add(std::move(callback), nullptr);
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) Remove(*state, id);
    });
  }

  // The callback lives as long as `owner` (a GameObject or Component) stays in the scene.
  template <class Owner>
  void Subscribe(const Owner& owner, Callback callback) {
    Add(std::move(callback), owner.Lifetime());
  }

  // Calls every subscriber in subscription order. Subscribers added during the call are
  // not called this time; subscribers removed during the call are not called after.
  void Invoke(Args... args) const {
    auto snapshot = state_->slots;
    for (const auto& slot : snapshot) {
      if (slot->removed) continue;
      if (slot->owner && !slot->owner->alive) {
        slot->removed = true;
        continue;
      }
      slot->callback(args...);
    }
    Prune(*state_);
  }
  void operator()(Args... args) const { Invoke(args...); }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& slot : state_->slots)
      if (!slot->removed && (!slot->owner || slot->owner->alive)) ++n;
    return n;
  }
  void Clear() { state_->slots.clear(); }

 private:
  struct Slot {
    std::uint64_t id;
    Callback callback;
    LifePtr owner;
    bool removed = false;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
  };

  std::uint64_t Add(Callback callback, LifePtr owner) {
    std::uint64_t id = state_->nextId++;
    state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(callback), std::move(owner)}));
    return id;
  }
  static void Remove(State& state, std::uint64_t id) {
    for (auto& slot : state.slots)
      if (slot->id == id) slot->removed = true;
    Prune(state);
  }
  static void Prune(State& state) {
    std::erase_if(state.slots, [](const auto& slot) { return slot->removed; });
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
