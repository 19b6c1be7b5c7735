#pragma once
// The side shooter with a left and a right projectile, fired 0.3 s into its turn from
// above the boss on that side.
#include <string>

#include "bosses/SideShooter.h"

class BanSkull : public SideShooter {
 public:
  static inline engine::Ref<BanSkull> instance;
  std::string ballBossTrai, ballBossPhai;
  void Awake() override { instance = this; }

 protected:
  Layout GetLayout() const override { return {0.3f, {-1, 1.1f, -2}, {1, 1.1f, -2}, Sound::Others::bosstrum}; }
  const std::string& Projectile(bool left) const override { return left ? ballBossTrai : ballBossPhai; }
};
