/*
 * Places time pickups from an endless routine, one attempt after each wait.
 */
#include "play/items/HienTimerBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void HienTimerBall::Start() { engine::StartRoutine(*this, Appearing()); }

engine::Routine HienTimerBall::Appearing() {
  for (;;) {
    co_await engine::Wait(time);
    // Tested after the wait, so `continue` still yields on every round instead of spinning.
    if (!BallTime || point.empty()) continue;
    const glm::vec3& at = point[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(point.size())))];
    GetScene().Instantiate(BallTime, at, glm::quat(1, 0, 0, 0), nullptr, "BallTime");
  }
}
