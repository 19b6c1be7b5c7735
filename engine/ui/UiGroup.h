#pragma once
// Settings shared by everything below an interface node: a fade, and whether the
// subtree takes input. Several groups on one path multiply their alphas and combine
// their flags (any false wins).
#include "engine/core/Component.h"

namespace engine {

class UiGroup : public Component {
 public:
  // Multiplies the alpha of every graphic at or below this object.
  float alpha = 1;
  // False leaves every Selectable below uninteractable (greyed, no clicks).
  bool interactable = true;
  // False lets the pointer pass through every graphic below, as if they were not there.
  bool blocksRaycasts = true;
};

}  // namespace engine
