#pragma once
// A shooter of volleys with a laser attack (BanOTren2, BanOTren3). While `count` is below
// `maxcount` it fires a volley: "shoott", 0.3 s, the left projectile, 1.2 s, "shootp", the
// right one, bosstrum twice, both removed 5 s later, then 2 x `distance`. Then the laser
// attack: the patrol (LaserPatrol) saved in `temp` and set to the layout's speed,
// "caution" looped, 1 s, "shoot", 0.3 s, the flash (removed after 3 s) and the laser,
// `count` = 0; 0.5 s later the patrol's speed back and "idle" queued; 6 s + `distance`.
#include <string>

#include <glm/vec3.hpp>

#include "bosses/BossShooter.h"

class VolleyShooter : public BossShooter {
 public:
  static constexpr float SHOT_LIFE = 5, FLASH_LIFE = 3;

  std::string ballBossTrai, ballBossPhai, ballLaser, BanBallLaser;
  float distance = 1;
  int count = 0;
  int maxcount = 1;
  float temp = 0;

 protected:
  struct Layout {
    glm::vec3 left, right, flash, laser;
    float laserPatrolSpeed;
    bool laserSound;
  };
  virtual Layout GetLayout() const = 0;
  engine::Routine Cycle() override;
};
