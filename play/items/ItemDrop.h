#pragma once
// The drop rule: after an explosion of enough balls, now and then, an item appears where
// the middle ball of the group was. At most `maxItems` decisions a level and one every
// `gapTime` seconds; when a chain's front is near the hole the drop is always the item
// that helps there (ItemTable::NEAR_HOLE).
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/Attacks.h"

class ItemDrop {
 public:
  static constexpr float DEPTH = 0.3f;          // the item stands this much nearer the camera
  static constexpr float EDGE_X = 0.3f, EDGE_Y = 1;  // kept inside the field's half sizes by these
  static constexpr float NEAR_HOLE_TWO_PATHS = 5, NEAR_HOLE_ONE_PATH = 10;
  static constexpr float TWO_PATH_WEIGHTS[6] = {100, 100, 100, 10, 100, 20};
  static constexpr float ONE_PATH_WEIGHTS[6] = {100, 100, 100, 5, 100, 20};

  struct Drop {
    int item;  // index into the item table
    glm::vec3 position;
    bool boosterSound;  // a drawn item (not the forced one) plays the booster sound
  };

  // The level's counters.
  int numItems = 0;
  double lastItemTime = 0;

  // One decision for an explosion of the balls at `exploded` (front to back), at game
  // time `now`. `frontToHole` is the registered chain's front distance to the hole (none
  // with no balls: no decision is made); `halfWidth`, `halfHeight` the play field's half
  // sizes. Advances the counters whenever the decision is made, placed or not.
  std::optional<Drop> Decide(const ItemConfig& config, const std::vector<glm::vec3>& exploded, double now,
                             std::optional<float> frontToHole, int numPaths, float halfWidth, float halfHeight);
};
