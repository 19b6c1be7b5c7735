/*
 * Fires in an endless loop, choosing the side once per shot so that clip, projectile and offset
 * agree.
 */
#include "bosses/SideShooter.h"

engine::Routine SideShooter::Cycle() {
  const Layout layout = GetLayout();
  for (;;) {
    const bool left = LeftOfCannon();
    PlayOnce(left ? "shoott" : "shootp");
    co_await engine::Wait(layout.wait);
    Create(Projectile(left), left ? layout.left : layout.right, SHOT_LIFE);
    PlaySound(layout.sound);
    co_await engine::Wait(distance);
  }
}
