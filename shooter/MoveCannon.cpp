/*
 * Hides up to two objects while the cannon's entry clip starts, then shows them again from a
 * timer.
 */
#include "shooter/MoveCannon.h"

#include <string>

#include "engine/core/Timer.h"
#include "kit/store/GetCanonData.h"

void MoveCannon::Start() {
  // Either reference may be empty: BuildShooter sets `a` and leaves `c` unset.
  for (engine::GameObject* hidden : {a.Get(), c.Get()})
    if (hidden) hidden->SetActive(false);
  if (engine::Skeleton* cannon = skeletonAnimation.Get()) {
    const std::string skin = std::to_string(GetCanonData::i);
    cannon->SetAnimation(1, "begin" + skin, false);
    cannon->AddAnimation(1, "idle" + skin, true, 0);
  }
  engine::Timer::Schedule(*this, ENTRY_TIME, [this] {
    for (engine::GameObject* shown : {a.Get(), c.Get()})
      if (shown) shown->SetActive(true);
  });
}
