/*
 * Levels `fire` with the cannon, writing nothing when either is missing or the heights already
 * match.
 */
#include "bosses/Fireer.h"

#include "bosses/BossProjectile.h"

void Fireer::Update() {
  engine::GameObject* object = fire.Get();
  const auto cannon = BossProjectile::CannonPoint();
  if (!object || !cannon || object->Position().y == cannon->y) return;
  object->SetPosition({object->Position().x, cannon->y, 0});
}
