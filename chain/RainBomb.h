#pragma once
// The rain of bombs (a booster and an item): six bombs, at least 0.6 s apart and only while
// nothing else is going on, fall from the upper left onto chain balls; each blasts the
// ball it lands on like a bomb shot. The rain ends early when the board is empty.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Owner.h"
#include "engine/core/Routine.h"

class SphereController;

class RainBomb {
 public:
  static constexpr int BOMBS = 6;
  static constexpr float INTERVAL = 0.6f;  // between bombs, and after the last
  static constexpr float POLL = 0.1f;
  static constexpr float FALL_TIME = 0.7f;
  static constexpr glm::vec3 DROP_FROM{-3, 8, -4};  // from the target
  static constexpr float LANDING_REACH = 0.78f;     // a landing blasts a ball this near

  // The rain, as a routine on `owner` (the scene's template table). Counts itself in
  // ChainTemplates::numDroppingBomb while it runs.
  static engine::Routine Rain();
  // Every chain ball's position, interleaved by list index across the chains.
  static std::vector<glm::vec3> Positions(const std::vector<SphereController*>& chains);
  // Where the next bomb falls; none for no positions.
  static std::optional<glm::vec3> PickTarget(const std::vector<glm::vec3>& positions);
  // Drops one bomb onto `target`.
  static void Drop(engine::Scene& scene, const glm::vec3& target);
};

// A falling bomb of the rain: when it lands it blasts the nearest chain ball in reach.
class FallingBomb : public engine::Component {
 public:
  void Land();
};
