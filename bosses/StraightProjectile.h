#pragma once
// The projectiles that fly straight at the point where the cannon was when they were
// made, each of a member kind (a row of Kinds()): its speed, its arrival test, whether it
// spins (one degree per second about the screen's axis) and what a hit on the cannon
// shows. Arrived, it is removed; touching the cannon (tag "Cannon") it is removed and its
// hit effect shows, at the target point or, for Ball1, where the cannon is now.
#include <string_view>
#include <vector>

#include "bosses/BossProjectile.h"

class StraightProjectile : public BossProjectile {
 public:
  // Without a HienBoss2Tay on the level, the members that take its speed fly at this.
  static constexpr float FALLBACK_SPEED = 3;

  struct Kind {
    const char* name;
    float speed;            // units per second; 0: HienBoss2Tay's speed
    bool arrivesExactly;    // removed when y equals the target y (else when it is at or below)
    bool spins;
    bool hits;              // it reacts to the cannon
    bool hitAtCannonNow;    // the hit effect at the cannon's current (u, v)
    float hitLife;          // seconds the hit effect stays
  };
  static const std::vector<Kind>& Kinds();
  static const Kind* Find(std::string_view name);

  const Kind* kind = nullptr;
  float speed = 0;
  float u = 0, v = 0;  // the cannon now (Ball1)

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::GameObject& other) override;
};
