#include "shooter/Cannon.h"

#include "engine/core/Timer.h"
#include "shooter/BallShooter.h"

void Cannon::Start() {
  BallShooter* shooter = BallShooter::instance.Get();
  if (!shooter) return;
  shooter->canShoot = false;
  const engine::Ref<BallShooter> held(shooter);
  engine::Timer::Schedule(*this, START_BLOCK_TIME, [held] {
    if (BallShooter* s = held.Get()) s->canShoot = true;
  });
  iSpeed = shooter->tocBan;
}
