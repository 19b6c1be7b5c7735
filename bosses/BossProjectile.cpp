/*
 * Fixes the target once, in Start, through the virtual ChooseTarget, so a projectile does not
 * follow a cannon that moves later. Both ways of ending it set `spent_`: Remove destroys the
 * object directly, while Spend leaves that to a timer. SpendOnBall makes its own overlap query and
 * ends in Spend.
 */
#include "bosses/BossProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Timer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/scenes/Tags.h"
#include "shooter/UIEvent.h"

std::optional<glm::vec3> BossProjectile::CannonPoint() {
  if (const UIEvent* cannon = UIEvent::instance.Get(); cannon && !cannon->Object().IsDestroyed())
    return cannon->Object().Position();
  return std::nullopt;
}

glm::vec3 BossProjectile::ChooseTarget() { return CannonPoint().value_or(Object().Position()); }

void BossProjectile::Start() {
  const glm::vec3 target = ChooseTarget();
  x = target.x;
  y = target.y;
  z = target.z;
}

void BossProjectile::Remove() {
  spent_ = true;
  GetScene().Destroy(Object());
}

void BossProjectile::Spend() {
  if (spent_) return;
  spent_ = true;
  // The early return above keeps a second contact from scheduling another removal.
  engine::Timer::Schedule(*this, 0, [this] { GetScene().Destroy(Object()); });
}

void BossProjectile::ShowHit(const glm::vec3& at, float life) {
  if (CryEmo.empty() || !GetScene().HasTemplate(CryEmo)) return;
  if (engine::GameObject* effect = GetScene().Instantiate(CryEmo, at)) GetScene().Destroy(*effect, life);
}

void BossProjectile::SpendOnBall() {
  const engine::CircleCollider* collider = GetComponent<engine::CircleCollider>();
  if (spent_ || !collider || !collider->InWorld()) return;
  const glm::vec3 p = Position();
  // The query works in world units, so the radius is scaled: 0.5 at an x scale of 0.4 searches 0.2
  // around the centre.
  const float radius = collider->Radius() * Object().LossyScale().x;
  for (const engine::GameObject* o : GetScene().System<engine::PhysicsWorld>().OverlapCircle({p.x, p.y}, radius))
    if (o->CompareTag(Tags::BALL)) return Spend();
}
