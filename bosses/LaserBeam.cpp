/*
 * Stretches the beam's picture each late update so that its lower end follows the cannon's height.
 */
#include "bosses/LaserBeam.h"

#include <algorithm>

#include "bosses/BossProjectile.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void LaserBeam::Start() {
  if (auto* picture = Object().GetComponent<engine::SpriteRenderer>()) {
    engine::Sprite hanging = picture->GetSprite();
    // With the pivot at the top centre, a larger y scale lengthens the picture downwards only.
    hanging.pivot = {0.5f, 1.0f};
    picture->SetSprite(hanging);
  }
  LateUpdate();
}

void LaserBeam::LateUpdate() {
  const auto* picture = Object().GetComponent<engine::SpriteRenderer>();
  const auto cannon = BossProjectile::CannonPoint();
  if (!picture || !cannon || picture->GetSprite().size.y <= 0) return;
  const float reach = std::max(Object().Position().y - cannon->y, SHORTEST);
  const glm::vec3 scale = Object().LocalScale();
  // A picture 2 units high that must reach 5 gets a y scale of 2.5.
  Object().SetLocalScale({scale.x, reach / picture->GetSprite().size.y, scale.z});
}
