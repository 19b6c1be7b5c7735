/*
 * Sends coins along a bent path by handing three waypoints to the table's spawner. Fly does
 * nothing when the table or its spawner is absent.
 */
#include "play/items/Coin.h"

#include <glm/geometric.hpp>

#include "engine/anim/SpawnAndMoveObjects.h"
#include "engine/core/GameObject.h"
#include "play/level/MonoUtils.h"

glm::vec3 Coin::BendPoint(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  // The direction turned by 90 degrees. From (2, 0) to (2, 4) it becomes (-1, 0), and of (1.5, 2)
  // and (2.5, 2) the first is nearer the origin. Zero length is not normalised, which would divide
  // by zero.
  glm::vec3 side(-d.y, d.x, 0);
  if (glm::length(side) > 0) side = glm::normalize(side);
  const glm::vec3 middle = (from + to) * 0.5f;
  const glm::vec3 a = middle + BEND * side, b = middle - BEND * side;
  return glm::length(a) <= glm::length(b) ? a : b;
}

std::vector<glm::vec3> Coin::Waypoints(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 front(0, 0, 1);
  return {from - front, BendPoint(from, to) - front, to - front};
}

void Coin::Fly(engine::Scene&, const glm::vec3& from) {
  MonoUtils* mono = MonoUtils::instance.Get();
  if (!mono) return;
  // The spawner belongs to the table: the item that sent the coins is gone before the
  // last one leaves.
  engine::SpawnAndMoveObjects* flight = mono->coinFlight.Get();
  if (!flight) return;
  flight->SetWaypoints(Waypoints(from, mono->coinMoveTarget));
  flight->DoTask();
}

void Coin::OnMoveComplete() { GetScene().Destroy(Object()); }
