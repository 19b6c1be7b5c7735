#include "bosses/VolleyShooter.h"

#include "bosses/LaserPatrol.h"
#include "engine/core/Timer.h"

namespace {
constexpr float LEFT_WAIT = 0.3f, RIGHT_WAIT = 1.2f;
constexpr float CAUTION = 1, LASER_WAIT = 0.3f, PATROL_BACK = 0.5f, AFTER_LASER = 6;
}  // namespace

engine::Routine VolleyShooter::Cycle() {
  const Layout layout = GetLayout();
  for (;;) {
    if (count < maxcount) {
      PlayOnce("shoott");
      co_await engine::Wait(LEFT_WAIT);
      Create(ballBossTrai, layout.left, SHOT_LIFE);
      co_await engine::Wait(RIGHT_WAIT);
      PlayOnce("shootp");
      Create(ballBossPhai, layout.right, SHOT_LIFE);
      PlaySound(Sound::Others::bosstrum);
      PlaySound(Sound::Others::bosstrum);
      ++count;
      co_await engine::Wait(distance);
      co_await engine::Wait(distance);
      continue;
    }
    if (LaserPatrol* patrol = LaserPatrol::instance.Get()) {
      temp = patrol->speed;
      patrol->speed = layout.laserPatrolSpeed;
    }
    PlayLooped("caution");
    co_await engine::Wait(CAUTION);
    if (engine::Skeleton* skeleton = boss.Get()) skeleton->SetAnimation(TRACK, "shoot", false);
    co_await engine::Wait(LASER_WAIT);
    Create(BanBallLaser, layout.flash, FLASH_LIFE);
    Create(ballLaser, layout.laser);
    if (layout.laserSound) PlaySound(Sound::Others::bosstrum);
    count = 0;
    engine::Timer::Schedule(*this, PATROL_BACK, [this] {
      if (LaserPatrol* patrol = LaserPatrol::instance.Get()) patrol->speed = temp;
      if (engine::Skeleton* skeleton = boss.Get()) skeleton->AddAnimation(TRACK, "idle", true, 0);
    });
    co_await engine::Wait(AFTER_LASER);
    co_await engine::Wait(distance);
  }
}
