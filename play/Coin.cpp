/*
 * Launches the coins on staggered timers, moves each along a bent path and destroys it on arrival.
 */
#include "play/Coin.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "play/MonoUtils.h"

std::vector<glm::vec3> Coin::Waypoints(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  glm::vec3 side(-d.y, d.x, 0);
  // With equal end points the direction is zero and cannot be normalized; side then stays zero and
  // the path has no bend.
  if (glm::length(side) > 0) side = glm::normalize(side);
  const glm::vec3 middle = (from + to) * 0.5f;
  const glm::vec3 a = middle + BEND * side, b = middle - BEND * side;
  // Of the two candidates the one nearer the origin wins: from (-1.5, 3) to (1.5, 3) they are (0,
  // 3.5) and (0, 2.5), so the coin dips through (0, 2.5).
  const glm::vec3 bend = glm::length(a) <= glm::length(b) ? a : b;
  const glm::vec3 front(0, 0, 1);
  return {from - front, bend - front, to - front};
}

void Coin::Fly(engine::Scene& scene, const glm::vec3& from) {
  MonoUtils* mono = MonoUtils::instance.Get();
  if (!mono || !mono->coin) return;
  const std::vector<glm::vec3> points = Waypoints(from, target);
  engine::Template coin = mono->coin;
  for (int i = 0; i < COUNT; ++i) {
    // The coins belong to the table: the item that sent them is gone before the last leaves.
    engine::Timer::Schedule(*mono, INTERVAL * static_cast<float>(i), [&scene, coin, points] {
      engine::GameObject& o = scene.Instantiate(coin, points.front(), glm::quat(1, 0, 0, 0), nullptr, "Coin");
      Coin* c = o.GetComponent<Coin>();
      if (!c) c = &o.AddComponent<Coin>();
      // The coin already stands on the first point, so the path takes only the other two.
      engine::Tween::MovePath(o, {points[1], points[2]}, FLIGHT_TIME).OnComplete([c] { c->OnMoveComplete(); });
    });
  }
}

void Coin::OnMoveComplete() { GetScene().Destroy(Object()); }
