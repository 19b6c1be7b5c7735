#pragma once
// The side shooter with one projectile, fired 0.5 s into its turn from below the boss.
#include <string>

#include "bosses/SideShooter.h"

class Ban1 : public SideShooter {
 public:
  static inline engine::Ref<Ban1> instance;
  std::string ballBoss;
  void Awake() override { instance = this; }

 protected:
  Layout GetLayout() const override {
    return {0.5f, {-0.6f, -0.3f, -5}, {0.5f, -0.3f, -5}, Sound::Others::bossbienhinhban};
  }
  const std::string& Projectile(bool) const override { return ballBoss; }
};
