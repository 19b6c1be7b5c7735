#pragma once
// The patrolling boss a laser shooter rides with: a laser attack stops it (or slows it)
// while the laser is fired and gives it its speed back afterwards. The patrolling boss
// registers itself as `instance`; with none, a laser attack moves nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LaserPatrol : public engine::Component {
 public:
  static inline engine::Ref<LaserPatrol> instance;

  float speed = 0;  // units per second

  void Awake() override { instance = this; }
};
