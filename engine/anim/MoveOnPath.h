#pragma once
// Walks its object from point to point at a steady speed, one leg per tween. At the end
// of the points it stops (LoopType::None), starts over at the first (Loop) or turns back
// (PingPong: over three points it visits 1, 2, 1, 0, 1, 2, ...).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/TweenArgs.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class MoveOnPath : public Component {
 public:
  // The objects whose positions are the points, read on the first frame unless
  // SetWaypoints gave the points first.
  std::vector<Ref<GameObject>> paths;
  TweenArgs tweenArgs;
  int currentIndex = 0;
  int plus = 1;  // the direction of a ping-pong walk

  // Replaces the points; the walk goes on from the current index (kept inside them).
  void SetWaypoints(std::vector<glm::vec3> points);
  const std::vector<glm::vec3>& Waypoints() const { return waypoints_; }
  // The walk has reached the last point and stopped (LoopType::None only).
  bool Stopped() const { return stopped_; }

  void Start() override;

  // The index after `index` on a walk over `count` points, turning `plus` around at the
  // ends of a ping-pong; -1 when a walk without loops is over.
  static int NextIndex(int index, int& plus, int count, LoopType loopType);

 private:
  void Step();

  std::vector<glm::vec3> waypoints_;
  bool waypointsSet_ = false;
  bool stopped_ = false;
};

}  // namespace engine
