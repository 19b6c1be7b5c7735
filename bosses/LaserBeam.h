#pragma once
// The laser's beam: its picture hangs from where the flash is made down to the cannon's
// height, whatever the boss's height, so it neither stops short of the cannon nor runs on
// under the field's bottom band. Without a cannon it keeps its picture's length.
#include "engine/core/Component.h"

class LaserBeam : public engine::Component {
 public:
  static constexpr float SHORTEST = 0.1f;  // world units, for a cannon at or above the flash

  void Start() override;
  void LateUpdate() override;
};
