/*
 * Flies a projectile by the values of its row in the table. Start settles the speed, Update moves
 * it to the fixed target x, y until it arrives, and a touch of the cannon spends it. The kind must
 * be set before Start, which reads it untested.
 */
#include "bosses/StraightProjectile.h"

#include <glm/geometric.hpp>

#include "bosses/BossAppearance.h"
#include "bosses/MoveTowards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/scenes/Tags.h"

namespace {
constexpr float SPIN = 1;  // degrees per second

}  // namespace

const std::vector<StraightProjectile::Kind>& StraightProjectile::Kinds() {
  static const std::vector<Kind> kinds = {
      {"Ball1", 0, true, true, true, true, 1},
      {"BallLaser1", 0, false, false, true, false, 2},
      {"BallLaser", 6, false, false, true, false, 2},
      {"BallSprite", 2, true, true, true, false, 2},
      {"Ball", 3, false, true, false, false, 0},
  };
  return kinds;
}

// The pointer leads into the static table and stays valid; an unknown name gives null.
const StraightProjectile::Kind* StraightProjectile::Find(std::string_view name) {
  for (const Kind& k : Kinds())
    if (name == k.name) return &k;
  return nullptr;
}

void StraightProjectile::Start() {
  BossProjectile::Start();
  speed = kind->speed;
  if (speed == 0) {
    const HienBoss2Tay* shower = HienBoss2Tay::instance.Get();
    speed = shower ? shower->speed : FALLBACK_SPEED;
  }
}

void StraightProjectile::Update() {
  if (IsSpent()) return;
  // Without a cannon, u and v keep the last point seen.
  if (const auto cannon = CannonPoint()) {
    u = cannon->x;
    v = cannon->y;
  }
  const float dt = engine::Time::deltaTime;
  SetPosition(MoveTowards(Position(), glm::vec3(x, y, 0), speed * dt));
  if (kind->spins) Object().SetRotationZ(Object().RotationZ() + SPIN * dt);
  const float at = Position().y;
  if (kind->arrivesExactly ? at == y : at <= y) Remove();
}

void StraightProjectile::OnTriggerEnter(engine::GameObject& other) {
  if (!kind->hits || IsSpent() || !other.CompareTag(Tags::CANNON)) return;
  // Spent first, so a further contact is turned away by the IsSpent test above.
  Spend();
  ShowHit(kind->hitAtCannonNow ? glm::vec3(u, v, HIT_DEPTH) : glm::vec3(x, y, HIT_DEPTH), kind->hitLife);
}
