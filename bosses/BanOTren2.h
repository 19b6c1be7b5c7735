#pragma once
// The volley shooter above the field: volleys from up left and up right of the boss, the
// laser from just below its middle; the patrol stops for the laser, which sounds.
#include "bosses/VolleyShooter.h"

class BanOTren2 : public VolleyShooter {
 public:
  static inline engine::Ref<BanOTren2> instance;
  void Awake() override { instance = this; }

 protected:
  Layout GetLayout() const override { return {{-1.5f, 2, -2}, {1.5f, 2, -2}, {0, 1, -2}, {0, 1.1f, -2}, 0, true}; }
};
