/*
 * Copies the target's position only; the effect keeps its own rotation.
 */
#include "chain/EffectFollower.h"

void EffectFollower::LateUpdate() {
  if (const engine::GameObject* target = target_.Get()) Object().SetPosition(target->Position() + offset_);
}
