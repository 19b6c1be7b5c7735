#pragma once
// The middle shooter whose turns start after a random wait of 0 to `distance` seconds,
// firing from just behind itself.
#include "bosses/MiddleShooter.h"
#include "engine/core/Random.h"

class BanOGIua1 : public MiddleShooter {
 public:
  static inline engine::Ref<BanOGIua1> instance;
  void Awake() override { instance = this; }

 protected:
  glm::vec3 Offset() const override { return {0, 0, 1}; }
  float FirstWait() const override { return engine::Random::Range(0.0f, distance); }
};
