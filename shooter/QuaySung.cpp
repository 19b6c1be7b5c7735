/*
 * Aims a turret and flies its bullet from one routine. Fire turns and animates the turret before
 * its first wait, then moves the bullet in timed steps until it sits on `touchPoint`, which is
 * read afresh at each step.
 */
#include "shooter/QuaySung.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "kit/sound/Sound.h"

void QuaySung::Shoot() { engine::StartRoutine(*this, Fire()); }

engine::Routine QuaySung::Fire() {
  const engine::Skeleton* figure = skeletonAnimation.Get();
  const glm::vec3 from = figure ? figure->Object().Position() : Object().Position();
  const glm::vec3 away = from - touchPoint;
  // A target on the turret itself gives no direction: the turret keeps its aim.
  if (glm::length(away) > 0) currentDirection = glm::normalize(away);
  // atan2 measures from +x, while rotation 0 stands for straight up: direction (0, 1) gives 90 -
  // 90 = 0.
  Object().SetRotationZ(glm::degrees(std::atan2(currentDirection.y, currentDirection.x)) - 90.0f);
  if (engine::Skeleton* turret = skeletonAnimation.Get()) turret->SetAnimation(0, "shoot", false);
  Sound::Play(Sound::Others::Bomtime, 0.5f);
  const engine::GameObject* muzzle = duoisung.Get();
  const glm::vec3 start = (muzzle ? muzzle->Position() : Object().Position()) + glm::vec3(0, 0, BULLET_DEPTH);
  engine::GameObject* shot = GetScene().Instantiate(bullet, start);
  if (!shot) co_return;
  const engine::Ref<engine::GameObject> flying(shot);
  while (true) {
    co_await engine::Wait(STEP_TIME);
    engine::GameObject* b = flying.Get();
    if (!b || b->IsDestroyed()) co_return;
    const glm::vec3 at = b->Position();
    if (at == touchPoint) break;
    const glm::vec3 left = touchPoint - at;
    const float step = speed * engine::Time::deltaTime;
    // Landing exactly on the target is what lets the equality test above end the loop: with 0.005
    // left and a step of 0.016, the bullet is put on the point instead of past it.
    b->SetPosition(glm::length(left) <= step ? touchPoint : at + glm::normalize(left) * step);
  }
  GetScene().Destroy(*flying.Get());
  if (engine::Skeleton* turret = skeletonAnimation.Get()) turret->AddAnimation(0, "idle", true, 0);
}
