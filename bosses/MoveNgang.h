#pragma once
// A projectile aimed at the chains that flies straight: at 2 units per second along the
// line from where it was made through a chain ball chosen by ChainTarget, and on past it,
// until it touches a ball or leaves the field box. (Going on past its point is what
// brings it off the field when the ball it aimed at has moved, or when there was none.)
#include <glm/vec3.hpp>

#include "bosses/BossProjectile.h"

class MoveNgang : public BossProjectile {
 public:
  static constexpr float SPEED = 2;

  glm::vec3 direction{0, -1, 0};

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::GameObject& other) override;

 protected:
  glm::vec3 ChooseTarget() override;
};
