#pragma once
// The time pickups of a timed level: every `time` seconds a pickup appears at one of the
// level's places, chosen at random; a shot that takes one gives the countdown 1 to 4 s.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

class HienTimerBall : public engine::Component {
 public:
  engine::Template BallTime;  // a pickup, tagged Tags::TIME_PICKUP
  float time = 10;
  std::vector<glm::vec3> point;

  void Start() override;

 private:
  engine::Routine Appearing();
};
