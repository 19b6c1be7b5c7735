#pragma once
// What the shooter asks of the level above it: whether the level is still being played,
// the report of every shot, of every swap the player asks for at the cannon and of every
// hit the cannon takes. The level controller implements it and registers itself as
// `current`; with none registered the shooter fires whenever the play state allows and
// reports to nobody.
#include <string_view>

#include <glm/vec3.hpp>

#include "chain/SphereKinds.h"

class ShooterOutlet {
 public:
  static inline ShooterOutlet* current = nullptr;

  virtual ~ShooterOutlet() = default;

  // False once the level has ended: no more shots.
  virtual bool IsPlaying() const = 0;
  // A ball of `kind` has just been fired towards `aimPoint` (world units).
  virtual void OnCannonShoot(SphereKind kind, const glm::vec3& aimPoint) = 0;
  // The player touched the cannon (or pressed the swap key) to swap the waiting balls,
  // whether or not the swap could happen.
  virtual void OnCannonTouched() {}
  // A projectile tagged `tag` hit the cannon and blocks firing for `blockedSeconds`.
  virtual void OnCannonHit(std::string_view /*tag*/, float /*blockedSeconds*/) {}
};
