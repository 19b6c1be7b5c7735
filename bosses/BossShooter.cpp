/*
 * Finds the boss's skeleton, then starts the derived class's Cycle, which uses the helpers below
 * to animate, make projectiles and compare sides.
 */
#include "bosses/BossShooter.h"

#include "bosses/BossProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void BossShooter::Start() {
  if (!boss) boss = Object().GetComponentInChildren<engine::Skeleton>();
  engine::StartRoutine(*this, Cycle());
}

void BossShooter::PlayOnce(std::string_view name) {
  engine::Skeleton* skeleton = boss.Get();
  if (!skeleton) return;
  skeleton->SetAnimation(TRACK, name, false);
  // Queued behind `name` on the same track, so "idle" takes over when `name` ends and does not cut
  // it short.
  skeleton->AddAnimation(TRACK, "idle", true, 0);
}

void BossShooter::PlayLooped(std::string_view name) {
  if (engine::Skeleton* skeleton = boss.Get()) skeleton->SetAnimation(TRACK, name, true);
}

engine::GameObject* BossShooter::Create(const std::string& templateName, const glm::vec3& offset, float life) {
  if (templateName.empty()) return nullptr;
  engine::GameObject* made = GetScene().Instantiate(templateName, Position() + offset);
  // With the default `life` of 0 no removal is scheduled, and the copy stays until something else
  // destroys it.
  if (made && life > 0) GetScene().Destroy(*made, life);
  return made;
}

bool BossShooter::LeftOfCannon() const {
  const auto cannon = BossProjectile::CannonPoint();
  return cannon && Position().x < cannon->x;
}
