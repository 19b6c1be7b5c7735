#pragma once
// The coin item's flight: a few coins, one after another, curve from the item to the
// ruby counter and vanish there. It changes no balance; it only shows the pickup.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class Coin : public engine::Component {
 public:
  static constexpr int COUNT = 5;
  static constexpr float INTERVAL = 0.08f;
  static constexpr float FLIGHT_TIME = 0.8f;
  static constexpr float BEND = 0.5f;  // the curve's middle point lies this far off the straight line
  // Where coins fly to (the ruby counter), in world units; the scene sets it.
  static inline glm::vec3 target{1.5f, 3.0f, 0};

  // The three waypoints from `from` to `to`: the middle one bent towards the world origin.
  static std::vector<glm::vec3> Waypoints(const glm::vec3& from, const glm::vec3& to);
  // Sends the coins from `from`.
  static void Fly(engine::Scene& scene, const glm::vec3& from);

  void OnMoveComplete();
};
