#pragma once
// The small shooting creature in the middle of the field, firing from above its middle.
#include "bosses/MiddleShooter.h"

class ConBossBanOGiua : public MiddleShooter {
 public:
  static inline engine::Ref<ConBossBanOGiua> instance;
  void Awake() override { instance = this; }

 protected:
  glm::vec3 Offset() const override { return {0, 0.5f, -3}; }
};
