/*
 * Walks the whole parent chain anew for each drawable and overwrites the stored tint, so composing
 * the same subtree twice in a frame gives the same product.
 */
#include "engine/anim/AnimatedTint.h"

#include "engine/render/Drawable.h"

namespace engine {

Color AnimatedTint::Inherited(const GameObject& object) {
  Color product = Color::White();
  for (const GameObject* o = &object; o != nullptr; o = o->Parent())
    if (const auto* tint = o->GetComponent<AnimatedTint>()) product = product * tint->color;
  return product;
}

void AnimatedTint::Compose(const GameObject& root) {
  for (Drawable* drawable : root.GetComponentsInChildren<Drawable>(true))
    drawable->animatedTint = Inherited(drawable->Object());
}

}  // namespace engine
