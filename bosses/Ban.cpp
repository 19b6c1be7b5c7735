/*
 * An endless firing loop whose launch trails the animation by half a second; `distance` 1 gives
 * 1.5 s per turn.
 */
#include "bosses/Ban.h"

namespace {
constexpr float SHOOT_AIM_WAIT = 0.5f;
}  // namespace

void Ban::Start() {
  if (engine::GameObject* shown = display.Get()) shown->SetActive(true);
  BossShooter::Start();
}

engine::Routine Ban::Cycle() {
  for (;;) {
    PlayOnce("shoot");
    co_await engine::Wait(SHOOT_AIM_WAIT);
    Create(ballBoss, {-0.6f, -0.5f, -5});
    co_await engine::Wait(distance);
  }
}
