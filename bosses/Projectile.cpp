/*
 * Flies a projectile in a straight line until it has left the screen, then leaves its removal to
 * the listeners or does it itself.
 */
#include "bosses/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "kit/scenes/CUtils.h"

void Projectile::Update() {
  if (state != State::MOVE) return;
  SetPosition(Position() + direction * speed * engine::Time::deltaTime);
  if (!CUtils::IsOutOfScreen(Position(), MARGIN)) return;
  // Set before the event, so that a listener may call Move() again without being overruled.
  state = State::STAND;
  if (onDestroy.Count() > 0)
    onDestroy.Invoke(*this);
  else
    GetScene().Destroy(Object());
}
