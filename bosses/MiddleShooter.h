#pragma once
// A shooter in the middle of the field (BanOGIua, BanOGIua1, ConBossBanOGiua): "idle"
// looped from the first frame; each turn waits (`distance`, or for BanOGIua1 a random
// time up to it), plays "shoot", 0.4 s later fires `ballBoss` at the layout's offset with
// Trungcannon, and waits `distance` again.
#include <string>

#include <glm/vec3.hpp>

#include "bosses/BossShooter.h"

class MiddleShooter : public BossShooter {
 public:
  std::string ballBoss;
  float distance = 1;

  void Start() override;

 protected:
  virtual glm::vec3 Offset() const = 0;
  virtual float FirstWait() const { return distance; }
  engine::Routine Cycle() override;
};
