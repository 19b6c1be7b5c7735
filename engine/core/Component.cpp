/*
 * Passes scene and transform queries on to the owning object, and lets SetEnabled call OnEnable
 * and OnDisable only in turn, with enableNotified_ remembering which came last.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() { life_->alive = false; }

Scene& Component::GetScene() const { return owner_->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or on an inactive or destroyed object, only the flag changes and no hook runs.
  if (!awoken_ || owner_->IsDestroyed() || !owner_->ActiveInHierarchy()) return;
  if (enabled && !enableNotified_) {
    enableNotified_ = true;
    OnEnable();
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy(); }

glm::vec3 Component::Position() const { return owner_->Position(); }

void Component::SetPosition(const glm::vec3& position) { owner_->SetPosition(position); }

}  // namespace engine
