/*
 * Repeats a wait, shot and wait; with `distance` 1 and the default FirstWait, shots come about 2.4
 * s apart.
 */
#include "bosses/MiddleShooter.h"

namespace {
constexpr float MIDDLE_AIM_WAIT = 0.4f;
}  // namespace

void MiddleShooter::Start() {
  BossShooter::Start();
  PlayLooped("idle");
}

engine::Routine MiddleShooter::Cycle() {
  for (;;) {
    co_await engine::Wait(FirstWait());
    PlayOnce("shoot");
    co_await engine::Wait(MIDDLE_AIM_WAIT);
    Create(ballBoss, Offset());
    PlaySound(Sound::Others::Trungcannon);
    co_await engine::Wait(distance);
  }
}
