/*
 * Turns trigger hits on the cannon into timed limits on firing. The row HitFor gives for a tag
 * drives the trigger handler, which clears `canShoot` on the shared shooter and starts routines
 * that look the shooter up again after their wait and undo the change. The block at the start of a
 * level works the same way, through a timer.
 */
#include "shooter/Cannon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/Tags.h"
#include "kit/sound/Sound.h"
#include "kit/store/GetCanonData.h"
#include "kit/store/LevelController.h"
#include "shooter/BallShooter.h"
#include "shooter/ShooterOutlet.h"

std::optional<Cannon::Hit> Cannon::HitFor(std::string_view tag) {
  if (tag == Tags::CANNON_FREEZER) return Hit{1.0f, "dongbang", true, false};
  if (tag == Tags::CANNON_BLOCKER) return Hit{2.5f, "dongbang", false, false};
  if (tag == Tags::CANNON_LASER) return Hit{4.0f, "cantshoot", false, true};
  return std::nullopt;
}

void Cannon::Start() {
  AnalyticsOutlet::LogEvent("main", "load", "level" + std::to_string(LevelController::GetCurrentLevel()));
  BallShooter* shooter = BallShooter::instance.Get();
  if (!shooter) return;
  shooter->canShoot = false;
  // The timer keeps a Ref instead of the raw pointer, so a shooter that goes away during the wait
  // reads as null.
  const engine::Ref<BallShooter> held(shooter);
  engine::Timer::Schedule(*this, START_BLOCK_TIME, [held] {
    if (BallShooter* s = held.Get()) s->canShoot = true;
  });
  // Read once here and not at the hit: a second slowing hit within 2.5 s would find the factor
  // already at 0.3, and Slow() would then restore 0.3 for good.
  iSpeed = shooter->shotSpeedFactor;
}

void Cannon::OnTriggerEnter(engine::GameObject& other) {
  const std::optional<Hit> hit = HitFor(other.Tag());
  if (!hit) return;
  const glm::vec3 at = Object().Position();
  x = at.x;
  y = at.y;
  if (BallShooter* shooter = BallShooter::instance.Get()) {
    shooter->canShoot = false;
    if (engine::Skeleton* figure = shooter->skeletonAnimation.Get()) {
      const std::string skin = std::to_string(GetCanonData::i);
      figure->SetAnimation(1, hit->animation + skin, false);
      figure->AddAnimation(1, "idle" + skin, true, 0);
    }
    if (hit->slows) {
      shooter->shotSpeedFactor = SLOW_SHOT_FACTOR;
      engine::StartRoutine(*this, Slow());
    }
  }
  engine::StartRoutine(*this, Block(hit->blockedSeconds));
  if (hit->cries)
    if (engine::GameObject* face = GetScene().Instantiate(cryEmo, {x, y, CRY_DEPTH})) GetScene().Destroy(*face, CRY_TIME);
  Sound::Play(Sound::Others::cannonxuathien, 0.5f);
  if (ShooterOutlet* outlet = ShooterOutlet::current) outlet->OnCannonHit(other.Tag(), hit->blockedSeconds);
}

engine::Routine Cannon::Block(float seconds) {
  co_await engine::Wait(seconds);
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->canShoot = true;
}

engine::Routine Cannon::Slow() {
  co_await engine::Wait(SLOW_TIME);
  if (BallShooter* shooter = BallShooter::instance.Get()) shooter->shotSpeedFactor = iSpeed;
}
