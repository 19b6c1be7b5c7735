#pragma once
// A shooter that turns to the cannon's side (Ban1, BanSkull): "shoott" when the boss is
// left of the cannon, else "shootp" (also when right above it), then after the layout's
// wait the side's projectile at the side's offset, removed after 5 s, and its sound; then
// `distance`.
#include <string>

#include <glm/vec3.hpp>

#include "bosses/BossShooter.h"

class SideShooter : public BossShooter {
 public:
  static constexpr float SHOT_LIFE = 5;
  float distance = 1;

 protected:
  struct Layout {
    float wait;
    glm::vec3 left, right;
    Sound::Others sound;
  };
  virtual Layout GetLayout() const = 0;
  virtual const std::string& Projectile(bool left) const = 0;
  engine::Routine Cycle() override;
};
