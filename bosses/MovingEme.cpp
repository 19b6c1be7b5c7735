/*
 * Moves an object round two stops when `haidiem` is set, otherwise three, choosing the next goal
 * and the picture's facing at each stop. Between stops `nextPos` is kept.
 */
#include "bosses/MovingEme.h"

#include <cmath>

#include "bosses/MoveTowards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/scenes/CUtils.h"

void MovingEme::Head(const glm::vec3& next, bool flipped) {
  nextPos = next;
  if (engine::GameObject* look = picture.Get()) {
    glm::vec3 scale = look->LocalScale();
    // Taking the absolute value first makes the facing independent of the current sign, so
    // repeated calls do not flip it back.
    scale.x = flipped ? -std::abs(scale.x) : std::abs(scale.x);
    look->SetLocalScale(scale);
  }
}

void MovingEme::Update() {
  engine::GameObject& o = Object();
  const glm::vec3 at = o.Position();
  if (CUtils::EqualVector3(at, pos1)) {
    Head(pos2, false);
  } else if (CUtils::EqualVector3(at, pos2)) {
    if (haidiem)
      Head(pos1, true);
    else
      Head(pos3, Flix_Pos2);
  } else if (!haidiem && CUtils::EqualVector3(at, pos3)) {
    Head(pos1, true);
  }
  o.SetPosition(MoveTowards(at, nextPos, speed * engine::Time::deltaTime));
}
