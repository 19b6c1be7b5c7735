/*
 * Ties the figure's animation rate and facing to the run it follows.
 */
#include "chain/Pusher.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "chain/Waypoints.h"

float Pusher::AnimationSpeed() const {
  const float normal = DefaultSpeed();
  // With a default speed of zero the ratio below has no meaning.
  if (normal == 0) return 0;
  return (isPausing ? 0.0f : speed) / normal;
}

void Pusher::Update() {
  const float rate = AnimationSpeed();
  if (engine::Skeleton* s = anim1.Get()) s->timeScale = rate;
  if (engine::Skeleton* s = anim2.Get()) s->timeScale = rate;
}

void Pusher::UpdateRotation(float /*speed*/) {
  const Waypoints& path = Path();
  if (pathIndex < 0 || pathIndex + 1 >= path.Count()) return;
  const glm::vec3 d = path[pathIndex + 1] - Location();
  // A waypoint straight up gives 90 - 90 = 0.
  SetAngle(glm::degrees(std::atan2(d.y, d.x)) - 90.0f);
}
