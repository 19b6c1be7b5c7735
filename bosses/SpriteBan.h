#pragma once
// A plain picture that fires `ballBoss` 4 s after its first frame and then every 11 s.
#include <string>

#include "bosses/BossShooter.h"

class SpriteBan : public BossShooter {
 public:
  static constexpr float FIRST = 4, PAUSE = 7;
  static inline engine::Ref<SpriteBan> instance;
  std::string ballBoss;
  void Awake() override { instance = this; }

 protected:
  engine::Routine Cycle() override {
    co_await engine::Wait(FIRST);
    for (;;) {
      Create(ballBoss, {-0.1f, -0.1f, 0});
      co_await engine::Wait(PAUSE);
      co_await engine::Wait(FIRST);
    }
  }
};
