/*
 * Start chooses between an approach tween to pointA, whose completion calls Shuttle, and calling
 * Shuttle at once; Shuttle then sets up the ping-pong tween.
 */
#include "engine/anim/MoveOnLine.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

namespace engine {
namespace {
constexpr float SAME_POINT = 1e-4f;  // closer than this counts as already there
}

void MoveOnLine::Start() {
  // Without a positive speed the object stays where it is and Shuttling() stays false.
  if (tweenArgs.speed <= 0) return;
  if (glm::length(Object().Position() - pointA) < SAME_POINT) return Shuttle();
  Tween::Move(Object(), pointA, tweenArgs.speed).SetSpeedBased().SetEase(tweenArgs.easeType).OnComplete([this] {
    Shuttle();
  });
}

void MoveOnLine::Shuttle() {
  shuttling_ = true;
  // Removes any remainder below SAME_POINT, so the legs run exactly between the two points.
  Object().SetPosition(pointA);
  Tween::Move(Object(), pointB, tweenArgs.speed)
      .SetSpeedBased()
      .SetEase(tweenArgs.easeType)
      .SetLoops(LoopType::PingPong);
}

}  // namespace engine
