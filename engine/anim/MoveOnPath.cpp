#include "engine/anim/MoveOnPath.h"

#include <algorithm>

#include "engine/core/Tween.h"

namespace engine {

int MoveOnPath::NextIndex(int index, int& plus, int count, LoopType loopType) {
  // One point has nowhere to go next: a walk over it is over once it is there.
  if (count < 2) return -1;
  switch (loopType) {
    case LoopType::None: return index >= count - 1 ? -1 : index + 1;
    case LoopType::Loop: return (index + 1) % count;
    case LoopType::PingPong:
      if ((plus < 0 && index <= 0) || (plus > 0 && index >= count - 1)) plus = -plus;
      return index + plus;
  }
  return -1;
}

void MoveOnPath::SetWaypoints(std::vector<glm::vec3> points) {
  waypoints_ = std::move(points);
  waypointsSet_ = true;
  currentIndex = std::clamp(currentIndex, 0, std::max(0, static_cast<int>(waypoints_.size()) - 1));
}

void MoveOnPath::Start() {
  if (!waypointsSet_) {
    waypoints_.clear();
    for (const Ref<GameObject>& point : paths)
      if (const GameObject* o = point.Get()) waypoints_.push_back(o->Position());
  }
  Step();
}

void MoveOnPath::Step() {
  const int count = static_cast<int>(waypoints_.size());
  // Without points or speed there is nowhere to go.
  if (count == 0 || tweenArgs.speed <= 0) return;
  const int next = NextIndex(currentIndex, plus, count, tweenArgs.loopType);
  if (next < 0) {
    // A single point is still a place to go to.
    if (count == 1 && Object().Position() != waypoints_[0]) {
      Tween::Move(Object(), waypoints_[0], tweenArgs.speed).SetSpeedBased().SetEase(tweenArgs.easeType);
    }
    stopped_ = true;
    return;
  }
  currentIndex = next;
  Tween::Move(Object(), waypoints_[static_cast<std::size_t>(currentIndex)], tweenArgs.speed)
      .SetSpeedBased()
      .SetEase(tweenArgs.easeType)
      .OnComplete([this] { Step(); });
}

}  // namespace engine
