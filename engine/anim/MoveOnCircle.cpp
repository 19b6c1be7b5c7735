/*
 * Adds the frame's share to an angle and rewrites the whole position from it, so z is set to 0.
 */
#include "engine/anim/MoveOnCircle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void MoveOnCircle::Update() {
  currentAngle += Time::deltaTime * speed;
  Object().SetPosition({center.x + std::cos(currentAngle) * radius, center.y + std::sin(currentAngle) * radius, 0});
}

}  // namespace engine
