/*
 * Builds volleys and laser attacks as lists of delayed steps and plays them from one endless
 * routine. A step's wait counts from the step before it, so the order of a list is part of its
 * timing. The last step of either list updates `count`, which the routine reads to choose the next
 * attack.
 */
#include "bosses/VolleyShooter.h"

#include "bosses/PatrollingBoss.h"
#include "engine/core/Timer.h"

namespace {
constexpr float LEFT_WAIT = 0.3f, RIGHT_WAIT = 1.2f;
constexpr float LASER_WAIT = 0.3f, CAUTION = 1, PATROL_BACK = 0.5f, AFTER_LASER = 6;
}  // namespace

// The steps hold copies of `volley`, because they run after the caller's temporary is gone.
std::vector<VolleyAttacker::TimedStep> VolleyAttacker::VolleySteps(const Volley& volley) {
  return {{0,
           [this, volley] {
             for (int i = 0; i < volley.soundsBefore; ++i) PlaySound(Sound::Others::bosstrum);
             PlayOnce("shoott");
           }},
          {LEFT_WAIT, [this, volley] { Create(ballBossTrai, volley.left, volley.life); }},
          {volley.rightWait, [this, volley] {
             PlayOnce("shootp");
             Create(ballBossPhai, volley.right, volley.life);
             for (int i = 0; i < volley.soundsAfter; ++i) PlaySound(Sound::Others::bosstrum);
             ++count;
           }}};
}

std::vector<VolleyAttacker::TimedStep> VolleyAttacker::LaserSteps(const Laser& laser) {
  return {{0, [this] { PlayLooped("caution"); }},
          {laser.caution,
           [this, laser] {
             if (laser.idleAfterShoot) {
               PlayOnce("shoot");
             } else if (engine::Skeleton* skeleton = boss.Get()) {
               skeleton->SetAnimation(TRACK, "shoot", false);
             }
           }},
          {LASER_WAIT, [this, laser] {
             if (laser.flash) Create(BanBallLaser, *laser.flash, FLASH_LIFE);
             Create(ballLaser, laser.laser, laser.laserLife);
             if (laser.sound) PlaySound(Sound::Others::bosstrum);
             count = 0;
           }}};
}

engine::Routine VolleyShooter::Cycle() {
  const Layout layout = GetLayout();
  for (;;) {
    // With `maxcount` 1 and `distance` 1, a volley takes 0.3 + 1.2 + 2 = 3.5 s and leaves `count`
    // at 1, so the laser follows.
    if (count < maxcount) {
      for (const TimedStep& step : VolleySteps({layout.left, layout.right, RIGHT_WAIT, SHOT_LIFE, 0, 2})) {
        if (step.after > 0) co_await engine::Wait(step.after);
        step.act();
      }
      co_await engine::Wait(distance);
      co_await engine::Wait(distance);
      continue;
    }
    if (MoveLaser* patrol = MoveLaser::instance.Get()) {
      temp = patrol->speed;
      patrol->speed = layout.laserPatrolSpeed;
    }
    for (const TimedStep& step : LaserSteps({CAUTION, false, layout.flash, layout.laser, 0, layout.laserSound})) {
      if (step.after > 0) co_await engine::Wait(step.after);
      step.act();
    }
    // A timer leaves the routine free, so its 6 s still count from the laser; `temp` is read back
    // before the next laser attack overwrites it.
    engine::Timer::Schedule(*this, PATROL_BACK, [this] {
      if (MoveLaser* patrol = MoveLaser::instance.Get()) patrol->speed = temp;
      if (engine::Skeleton* skeleton = boss.Get()) skeleton->AddAnimation(TRACK, "idle", true, 0);
    });
    co_await engine::Wait(AFTER_LASER);
    co_await engine::Wait(distance);
  }
}
