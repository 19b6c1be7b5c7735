#pragma once
// The launcher of obstacle projectiles. Shoot(projectile) puts the projectile at the
// launcher's position and rotation under `parentRegion` (scale 1), gives it the
// launcher's `speed` (`defaultSpeed` from the first frame on) and `direction`, and, when
// `autoMoveProjectile` is set, starts it.
#include <glm/vec3.hpp>

#include "bosses/Projectile.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Shooter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentRegion;
  float defaultSpeed = 0;
  float speed = 0;
  glm::vec3 direction{0, 1, 0};
  bool autoMoveProjectile = true;

  void Start() override { speed = defaultSpeed; }
  void Shoot(Projectile& projectile);
};
