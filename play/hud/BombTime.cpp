/*
 * Runs a ball's countdown as a routine begun in Start, which ends the level through MainController
 * when it reaches zero.
 */
#include "play/hud/BombTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "looks/art/BallSprite.h"
#include "play/level/MainController.h"

void BombTime::Start() {
  engine::StartRoutine(*this, Countdown(first > 0 ? first : engine::Random::Range(FIRST_MIN, FIRST_MAX + 1)));
}

engine::Routine BombTime::Countdown(int n) {
  while (n > 0) {
    --n;
    shown = n;
    if (auto* look = GetComponent<engine::BallSprite>(); look && n < static_cast<int>(so.size()))
      look->SetLook(so[static_cast<std::size_t>(n)]);
    // From 6 the digits 5 down to 0 take 5 + 4 + 3 + 2 + 1 + 0 = 15 seconds.
    co_await engine::Wait(static_cast<float>(n));
  }
  if (MainController* level = MainController::instance.Get()) level->OnComplete("timebomb");
}
