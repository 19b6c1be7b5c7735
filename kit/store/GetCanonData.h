#pragma once
// The cannon skin of the level being played. The cannon and the shooter append `i` to
// their animation names ("ban" + i, "idle" + i). Made with the play scene, it starts at
// skin 1 and moves up one skin per frame while the current level lies beyond the
// threshold of the skin it has reached, so it settles on the first skin whose threshold
// is at least the level (or the last skin). Each step is stored under "levelCanon".
//
// The game's thresholds (LEVEL_CANNON): skin 1 up to level 3, skin 2 for levels 4 to 8,
// skin 3 for levels 9 to 15, skin 4 from level 16 on.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class GetCanonData : public engine::Component {
 public:
  static constexpr std::string_view LEVEL_CANON_KEY = "levelCanon";
  static constexpr std::array<int, 4> LEVEL_CANNON{3, 8, 15, 25};

  // The skin number; kept across scenes, restarted at 1 by every new GetCanonData.
  static inline int i = 1;

  int level = 1;
  // Ascending level thresholds, one per skin.
  std::vector<int> levelCannon{LEVEL_CANNON.begin(), LEVEL_CANNON.end()};

  // Stores 1, restarts `i` and reads the current level.
  void Awake() override;
  void Update() override;
};
