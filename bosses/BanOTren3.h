#pragma once
// As BanOTren2, its volleys from either side of the boss and the laser from the boss
// itself; the patrol only slows to 4 for the laser, which makes no sound.
#include "bosses/VolleyShooter.h"

class BanOTren3 : public VolleyShooter {
 public:
  static inline engine::Ref<BanOTren3> instance;
  static constexpr float LASER_PATROL_SPEED = 4;
  void Awake() override { instance = this; }

 protected:
  Layout GetLayout() const override {
    return {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0}, {0, 0, 0}, LASER_PATROL_SPEED, false};
  }
};
