/*
 * Finds the scene's back key dispatcher, adding one when needed, and sets the given handler as its
 * fallback, tied to the owner passed with it.
 */
#include "kit/scenes/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

engine::BackKeyDispatcher& BackKey::DispatcherFor(engine::Component& host) {
  if (auto* found = host.GetScene().FindObjectOfType<engine::BackKeyDispatcher>()) return *found;
  return host.Object().AddComponent<engine::BackKeyDispatcher>();
}

void BackKey::OnUnclaimedPress(engine::Component& owner, std::function<void()> handler) {
  DispatcherFor(owner).SetFallback(owner, std::move(handler));
}
