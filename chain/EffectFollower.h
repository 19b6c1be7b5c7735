#pragma once
// Keeps an effect at its target's position plus an offset, every frame, until the target
// is gone; then the effect stays where it was last.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EffectFollower : public engine::Component {
 public:
  EffectFollower(engine::GameObject& target, const glm::vec3& offset) : target_(target), offset_(offset) {}

  void LateUpdate() override;

 private:
  engine::Ref<engine::GameObject> target_;
  glm::vec3 offset_;
};
