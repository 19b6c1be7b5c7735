/*
 * Launches shots on a countdown and flies each to a fixed point. A shot gets its own destination
 * and speed at launch, so later changes to the spawner do not touch shots in flight.
 */
#include "bosses/PathedProjectile.h"

#include <glm/geometric.hpp>

#include "bosses/MoveTowards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

void PathedProjectile::Update() {
  engine::GameObject& o = Object();
  o.SetPosition(MoveTowards(o.Position(), destination, speed * engine::Time::deltaTime));
  // Measured after the step, so a shot goes in the frame it arrives; a squared distance of 0.0001
  // means within 0.01 units.
  const glm::vec3 d = destination - o.Position();
  if (glm::dot(d, d) < ARRIVED) GetScene().Destroy(o);
}

void PathedProjectileSpawner::Update() {
  nextShotInSeconds -= engine::Time::deltaTime;
  if (nextShotInSeconds > 0) return;
  nextShotInSeconds = fireRate;
  engine::GameObject& here = Object();
  if (engine::GameObject* shot = GetScene().Instantiate(Projectile, here.Position(), here.Rotation())) {
    auto* flight = shot->GetComponent<PathedProjectile>();
    (flight ? *flight : shot->AddComponent<PathedProjectile>()).Initalize(destination, speed);
  }
}
