#pragma once
// The turret obstacle ("quay súng" = turning gun): Shoot() turns it away from its fixed
// target and fires one bullet from its muzzle, which flies straight to `touchPoint` at
// `speed` and is removed there, always exactly on the point. Each Shoot() runs its own
// firing routine, so several bullets may be in the air at once. The turret plays "shoot"
// once on track 0 as it fires and queues its "idle" loop when a bullet arrives.
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class QuaySung : public engine::Component {
 public:
  static constexpr float STEP_TIME = 0.01f;  // between the bullet's moves
  static constexpr float BULLET_DEPTH = -4;  // the bullet flies in front of everything

  static inline engine::Ref<QuaySung> instance;

  glm::vec3 currentDirection{0, 1, 0};
  engine::Ref<engine::Skeleton> skeletonAnimation;
  std::string bullet;                        // the bullet's template
  engine::Ref<engine::GameObject> duoisung;  // the muzzle ("đuôi súng"); the turret itself without one
  glm::vec3 touchPoint{0};                   // where every bullet goes, world units
  float speed = 1;                           // units per second

  void Awake() override { instance = this; }
  void Shoot();

 private:
  engine::Routine Fire();
};
