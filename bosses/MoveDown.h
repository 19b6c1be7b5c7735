#pragma once
// A projectile that hangs where it was made for 2.2 s and then falls straight down at
// 10 units per second. Touching the cannon it is removed and the chain's bomb blast shows
// at the target point (depth -2) for 1 s; falling past the field box it is removed.
#include "bosses/BossProjectile.h"

class MoveDown : public BossProjectile {
 public:
  static constexpr float HANG = 2.2f;
  static constexpr float SPEED = 10;
  static constexpr float BLAST_LIFE = 1;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::GameObject& other) override;
  // The game time at which it stops hanging and falls.
  double FallsAt() const { return fallFrom_; }

 private:
  double fallFrom_ = 0;
};
