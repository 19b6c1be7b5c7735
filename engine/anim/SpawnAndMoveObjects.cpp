/*
 * Launches copies of a template along a path. DoTask settles the points and starts the Flight
 * routine, which only spaces the launches; Send creates each copy and attaches the arrival work to
 * its tween.
 */
#include "engine/anim/SpawnAndMoveObjects.h"

#include "engine/anim/MoveCompleteHandler.h"
#include "engine/core/Owner.h"
#include "engine/core/Tween.h"

namespace engine {

void SpawnAndMoveObjects::SetWaypoints(std::vector<glm::vec3> points) {
  waypoints_ = std::move(points);
  waypointsSet_ = true;
}

void SpawnAndMoveObjects::DoTask() {
  if (!waypointsSet_) {
    waypoints_.clear();
    for (const Ref<GameObject>& point : path)
      if (const GameObject* o = point.Get()) waypoints_.push_back(o->Position());
  }
  if (!objectTemplate || waypoints_.empty() || quality <= 0) return;
  StartRoutine(*this, Flight(waypoints_));
}

// Takes the points by value: the coroutine keeps its own copy across each wait, while waypoints_
// may be replaced.
Routine SpawnAndMoveObjects::Flight(std::vector<glm::vec3> points) {
  for (int i = 0; i < quality; ++i) {
    if (i > 0) co_await Wait(gapTime);
    Send(points);
  }
}

void SpawnAndMoveObjects::Send(const std::vector<glm::vec3>& points) {
  // Needs at least one point, which DoTask has checked. The tween gets the points after the first,
  // so a single point leaves it an empty path.
  GameObject& copy = GetScene().Instantiate(objectTemplate, points.front(), glm::quat(1, 0, 0, 0));
  const Owner spawner(*this);
  Ref<GameObject> flying(copy);
  // The tween belongs to the copy: it finishes even when the spawner has gone.
  Tween::MovePath(copy, std::vector<glm::vec3>(points.begin() + 1, points.end()), tweenArgs.speed)
      .SetSpeedBased()
      .SetEase(tweenArgs.easeType)
      .OnComplete([this, spawner, flying] {
        GameObject* o = flying.Get();
        if (!o) return;
        for (MoveCompleteHandler* handler : o->GetComponents<MoveCompleteHandler>()) handler->OnMoveComplete();
        // The captured this may be gone by now, so it is used only after the Owner confirms the
        // spawner is alive.
        if (spawner.Alive()) onMoveComplete.Invoke(*o);
      });
}

}  // namespace engine
