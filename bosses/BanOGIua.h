#pragma once
// The middle shooter that fires from where it stands. (Its interval is the appearing
// obstacles' `distance` where a level has them; the level file gives it meanwhile.)
#include "bosses/MiddleShooter.h"

class BanOGIua : public MiddleShooter {
 public:
  static inline engine::Ref<BanOGIua> instance;
  void Awake() override { instance = this; }

 protected:
  glm::vec3 Offset() const override { return glm::vec3(0); }
};
