#pragma once
// A waiting place of the shooter: where its ball sits, and the ball sitting there.
#include "chain/Sphere.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct Slot {
  engine::Ref<engine::GameObject> transform;
  engine::Ref<Sphere> sphere;
};
