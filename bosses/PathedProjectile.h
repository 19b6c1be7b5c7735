#pragma once
// A launcher that fires at a fixed place: every `fireRate` seconds (the first after one
// rate) PathedProjectileSpawner makes a copy of `Projectile` at its position and rotation
// and sends it as a PathedProjectile to `destination` at `speed`; the copy goes on
// arrival. Level data must set the destination.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class PathedProjectile : public engine::Component {
 public:
  static constexpr float ARRIVED = 0.0001f;  // squared distance

  glm::vec3 destination{0};
  float speed = 0;

  void Initalize(const glm::vec3& to, float unitsPerSecond) {
    destination = to;
    speed = unitsPerSecond;
  }
  void Update() override;
};

class PathedProjectileSpawner : public engine::Component {
 public:
  glm::vec3 destination{0};
  std::string Projectile;  // the template
  float speed = 1;
  float fireRate = 1;
  float nextShotInSeconds = 0;

  void Start() override { nextShotInSeconds = fireRate; }
  void Update() override;
};
