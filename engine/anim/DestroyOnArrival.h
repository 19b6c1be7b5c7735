#pragma once
// Removes its object when a mover has brought it to the end of its points (the sparks of
// a bonus flight).
#include "engine/anim/MoveCompleteHandler.h"
#include "engine/core/Component.h"

namespace engine {

class DestroyOnArrival : public Component, public MoveCompleteHandler {
 public:
  void OnMoveComplete() override;
};

}  // namespace engine
