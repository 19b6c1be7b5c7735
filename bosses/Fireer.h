#pragma once
// Keeps its `fire` object at the cannon's height: every frame on which the two differ,
// `fire` goes to (its x, the cannon's y, 0).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Fireer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fire;

  void Update() override;
};
