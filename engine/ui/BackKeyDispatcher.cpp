/*
 * Update polls for a back press and passes it to Dispatch, which runs the last pushed handler
 * still usable, or else the fallback.
 */
#include "engine/ui/BackKeyDispatcher.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

std::uint64_t BackKeyDispatcher::Push(const Owner& owner, Handler handler) {
  const std::uint64_t id = nextId_++;
  stack_.push_back({id, owner, std::move(handler)});
  return id;
}

void BackKeyDispatcher::Pop(std::uint64_t id) {
  std::erase_if(stack_, [id](const Entry& e) { return e.id == id; });
}

void BackKeyDispatcher::SetFallback(const Owner& owner, Handler handler) {
  // Id 0 is never handed out by Push, which counts from 1. A second call replaces the first
  // fallback.
  fallback_.emplace(Entry{0, owner, std::move(handler)});
}

void BackKeyDispatcher::Prune() {
  // Empty handlers go too: one left on top would make Dispatch return false and hide those below
  // it.
  std::erase_if(stack_, [](const Entry& e) { return !e.owner.Alive() || !e.handler; });
  if (fallback_ && (!fallback_->owner.Alive() || !fallback_->handler)) fallback_.reset();
}

std::size_t BackKeyDispatcher::Depth() {
  Prune();
  return stack_.size();
}

bool BackKeyDispatcher::Dispatch() {
  Prune();
  // A copy: the handler may push, pop or clear while it runs.
  Handler handler;
  if (!stack_.empty())
    handler = stack_.back().handler;
  else if (fallback_)
    handler = fallback_->handler;
  if (!handler) return false;
  handler();
  return true;
}

void BackKeyDispatcher::Update() {
  if (Input::BackPressed()) Dispatch();
}

}  // namespace engine
