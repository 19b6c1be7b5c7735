#pragma once
// A boss that shows its display (its health bar) on the first frame and then, every
// `distance` + 0.5 s, plays "shoot" and 0.5 s later fires `ballBoss` from below its left.
#include <string>

#include "bosses/BossShooter.h"
#include "engine/core/GameObject.h"

class Ban : public BossShooter {
 public:
  static inline engine::Ref<Ban> instance;
  std::string ballBoss;
  float distance = 1;
  engine::Ref<engine::GameObject> display;

  void Awake() override { instance = this; }
  void Start() override;

 protected:
  engine::Routine Cycle() override;
};
