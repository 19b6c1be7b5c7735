/*
 * Decides whether an explosion leaves an item, which one and where. The early returns leave the
 * counters untouched, so only explosions that pass them all use up the level's allowance.
 */
#include "play/items/ItemDrop.h"

#include <cmath>

#include "engine/core/Random.h"
#include "kit/scenes/CUtils.h"
#include "play/items/ItemTable.h"

std::optional<ItemDrop::Drop> ItemDrop::Decide(const ItemConfig& config, const std::vector<glm::vec3>& exploded,
                                               double now, std::optional<float> frontToHole, int numPaths,
                                               float halfWidth, float halfHeight) {
  if (static_cast<int>(exploded.size()) < config.minExplodeBalls) return std::nullopt;
  if (static_cast<float>(engine::Random::Range(0, 100)) > config.randomCoef) return std::nullopt;
  if (numItems >= config.maxItems) return std::nullopt;
  if (now < lastItemTime + config.gapTime) return std::nullopt;
  // Guards the index below: a `minExplodeBalls` of 0 would let an empty group get this far.
  if (exploded.empty() || !frontToHole) return std::nullopt;

  const glm::vec3 position = exploded[exploded.size() / 2] - glm::vec3(0, 0, DEPTH);
  std::optional<Drop> drop;
  if (std::abs(position.x) < halfWidth - EDGE_X && std::abs(position.y) < halfHeight - EDGE_Y) {
    const bool twoPaths = numPaths >= 2;
    // With the front 7 from the hole, one path forces the helping item (7 < 10) while two paths
    // still draw by weight.
    const float nearHole = twoPaths ? NEAR_HOLE_TWO_PATHS : NEAR_HOLE_ONE_PATH;
    if (numPaths >= 1 && *frontToHole < nearHole) {
      drop = Drop{ItemTable::NEAR_HOLE, position, false};
    } else {
      const int item = CUtils::ChooseRandomWithProbs(twoPaths ? TWO_PATH_WEIGHTS : ONE_PATH_WEIGHTS);
      drop = Drop{item, position, true};
    }
  }
  // Also counted when the place was too near the edge and `drop` stayed empty.
  ++numItems;
  lastItemTime = now;
  return drop;
}
