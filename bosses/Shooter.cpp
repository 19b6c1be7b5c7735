/*
 * Prepares a projectile for flight, setting its parent, pose, speed and direction before the
 * optional Move call.
 */
#include "bosses/Shooter.h"

void Shooter::Shoot(Projectile& projectile) {
  engine::GameObject& o = projectile.Object();
  o.SetParent(parentRegion.Get());
  o.SetPosition(Position());
  o.SetRotation(Object().Rotation());
  o.SetLocalScale(1);
  projectile.speed = speed;
  projectile.direction = direction;
  if (autoMoveProjectile) projectile.Move();
}
