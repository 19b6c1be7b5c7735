#pragma once
// The projectiles that home in on a point: on the first frame they head off by a random
// spread, then every frame `DampingStart` grows by `DampingSpeed` per second and the
// heading turns towards `TargetPosition` by the fraction (frame time x DampingStart) of
// the angle left (all of it once that reaches 1); they fly along the heading at `Speed`.
// The body's vertical velocity is held at 0. A member kind (a row of Kinds()) gives the
// speed, the spread's signs, the height above the target at which it is removed and
// whether it aims at the chains (BallBossKunai1: a chain ball chosen by ChainTarget,
// removed on touching a ball or leaving the field box) or at the cannon (removed on
// touching it, with the hit effect at the target point for 2 s).
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "bosses/BossProjectile.h"

class HomingProjectile : public BossProjectile {
 public:
  static constexpr float HIT_LIFE = 2;

  struct Kind {
    const char* name;
    float speed;
    float signX, signZ;  // the spread's signs across and in depth
    float arrivalAbove;  // removed once y is at or below the target y + this
    bool atChains;
  };
  static const std::vector<Kind>& Kinds();
  static const Kind* Find(std::string_view name);

  const Kind* kind = nullptr;
  glm::vec3 TargetPosition{0};
  float DampingStart = 3;
  float DampingSpeed = 3;
  float Speed = 5;
  glm::vec3 SpreadMin{100, 0, 0};
  glm::vec3 SpreadMax{300, 100, 0};
  glm::vec3 heading{0, -1, 0};  // unit length

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::GameObject& other) override;

 protected:
  glm::vec3 ChooseTarget() override;
};
