#pragma once
// The coin item's flight: a few coins, one after another, curve from the item to the
// ruby counter and vanish there. It changes no balance; it only shows the pickup. The
// coins fly on the template table's coin spawner (MonoUtils::coinFlight).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/MoveCompleteHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class Coin : public engine::Component, public engine::MoveCompleteHandler {
 public:
  static constexpr int COUNT = 5;
  static constexpr float INTERVAL = 0.08f;
  static constexpr float SPEED = 4;  // units per second: about 0.8 s from the field to the counter
  static constexpr float BEND = 0.5f;  // the curve's middle point lies this far off the straight line

  // Of the two points BEND off the middle of `from` to `to` (square to it in the screen
  // plane), the one nearer the world origin: the flights of coins and bonuses curve
  // through it.
  static glm::vec3 BendPoint(const glm::vec3& from, const glm::vec3& to);
  // The three waypoints from `from` to `to`: the middle one bent towards the world origin,
  // all one unit nearer the viewer than the item so the coins show over the field.
  static std::vector<glm::vec3> Waypoints(const glm::vec3& from, const glm::vec3& to);
  // Sends the coins from `from` to the table's coinMoveTarget.
  static void Fly(engine::Scene& scene, const glm::vec3& from);

  // A coin that has reached the counter removes itself.
  void OnMoveComplete() override;
};
