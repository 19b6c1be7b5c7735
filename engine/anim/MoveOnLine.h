#pragma once
// Shuttles its object between two points for ever, at a steady speed. On its first
// frame it goes to pointA first unless it is already there.
#include <glm/vec3.hpp>

#include "engine/anim/TweenArgs.h"
#include "engine/core/Component.h"

namespace engine {

class MoveOnLine : public Component {
 public:
  glm::vec3 pointA{0};
  glm::vec3 pointB{0};
  TweenArgs tweenArgs;

  void Start() override;
  // The shuttle between the points has begun (after the way to pointA).
  bool Shuttling() const { return shuttling_; }

 private:
  void Shuttle();

  bool shuttling_ = false;
};

}  // namespace engine
