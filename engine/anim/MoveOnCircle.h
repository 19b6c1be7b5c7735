#pragma once
// Circles its object round `center` in the screen plane, `speed` radians per second
// (counter-clockwise for a positive speed).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class MoveOnCircle : public Component {
 public:
  float radius = 1;
  float speed = 1;
  float currentAngle = 0;  // radians, 0 to the right of the centre
  glm::vec3 center{0};

  void Update() override;
};

}  // namespace engine
