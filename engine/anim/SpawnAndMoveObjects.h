#pragma once
// Sends copies of a template along a path: DoTask makes `quality` copies at the first
// point, one every `gapTime` seconds, and each flies through all the points at
// `tweenArgs.speed` with `tweenArgs.easeType` (a speed of 0 or less arrives at once). On
// arrival the copy's components that are MoveCompleteHandlers hear OnMoveComplete (a
// coin removes itself), then onMoveComplete is raised with the copy.
//
// Each DoTask keeps the points it started with, so a SetWaypoints for the next flight
// leaves the copies of this one on their way. Destroying the spawner stops the copies
// still to come; those already flying finish and are told, but the spawner's event is
// not raised any more.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/TweenArgs.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class SpawnAndMoveObjects : public Component {
 public:
  Template objectTemplate;
  int quality = 1;  // copies per DoTask
  float gapTime = 0;
  TweenArgs tweenArgs;
  // The objects whose positions are the points, read by DoTask unless SetWaypoints gave
  // the points.
  std::vector<Ref<GameObject>> path;

  Event<GameObject&> onMoveComplete;

  // Starts a flight of `quality` copies; does nothing without a template or points.
  void DoTask();
  void SetWaypoints(std::vector<glm::vec3> points);
  const std::vector<glm::vec3>& Waypoints() const { return waypoints_; }

 private:
  Routine Flight(std::vector<glm::vec3> points);
  void Send(const std::vector<glm::vec3>& points);

  std::vector<glm::vec3> waypoints_;
  bool waypointsSet_ = false;
};

}  // namespace engine
