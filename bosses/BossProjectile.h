#pragma once
// What every boss projectile shares: the target point it reads on its first frame (the
// cannon's touch region, or where it stands when there is no cannon), its hit effect and
// its removal. A projectile that is spent stops and leaves on the next frame, so every
// object touching it on the step it was spent still hears the contact (a chain ball that
// a projectile reaches reacts to its tag whichever of the two was made first).
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class BossProjectile : public engine::Component {
 public:
  static constexpr float HIT_DEPTH = -1;  // hit effects show in front of the cannon
  float x = 0, y = 0, z = 0;  // the target point
  std::string CryEmo;         // the hit effect's template, by name; none when empty

  // The cannon's touch region's position; none without a cannon.
  static std::optional<glm::vec3> CannonPoint();

  bool IsSpent() const { return spent_; }
  void Start() override;

 protected:
  // What the projectile aims at on its first frame; by default the cannon.
  virtual glm::vec3 ChooseTarget();
  // Removes the projectile at the end of this frame.
  void Remove();
  // After a contact: it stops now and is removed on the next frame.
  void Spend();
  // For projectiles that a chain ball stops: spent as soon as it overlaps a ball, before
  // the physics step reports the touch, so the ball still hears it even when the ball
  // destroys itself in its hook (the hammer), and the projectile stops at one ball.
  void SpendOnBall();
  // A copy of CryEmo at `at`, unrotated, removed `life` seconds later.
  void ShowHit(const glm::vec3& at, float life);
  glm::vec3 Target() const { return {x, y, z}; }

 private:
  bool spent_ = false;
};
