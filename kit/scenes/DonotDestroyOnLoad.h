#pragma once
// Marks the object that survives scene loads, with everything under it (music, sound, the
// scene loader, the screen fader). The first one registers itself; any other, such as the
// copy a reloaded scene brings along, destroys its own object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DonotDestroyOnLoad : public engine::Component {
 public:
  static inline engine::Ref<DonotDestroyOnLoad> instance;

  // Only whole trees survive a load, so the registered object is made a root first.
  void Awake() override;
};
