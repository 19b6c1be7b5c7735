/*
 * Turns pointer events into the pressed state behind the control's scale and tint, and passes on a
 * click only while the control is usable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiGroup.h"

namespace engine {

// One enabled, non-interactable group on the object or an ancestor is enough to block it.
bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = &Object(); o != nullptr; o = o->Parent())
    for (const UiGroup* group : o->GetComponents<UiGroup>())
      if (group->Enabled() && !group->interactable) return false;
  return true;
}

glm::vec2 Selectable::VisualScale() const {
  return IsPressed() ? glm::vec2(pressedScale) : glm::vec2(1.0f);
}

Color Selectable::VisualTint() const {
  if (!IsInteractable()) return disabledTint;
  return IsPressed() ? pressedTint : Color::White();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  // The press starts on the object; Enter reports only later returns.
  inside_ = true;
}

void Selectable::OnPointerEnter(const PointerEvent&) { inside_ = true; }

void Selectable::OnPointerExit(const PointerEvent&) { inside_ = false; }

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnPointerClick(const PointerEvent&) {
  if (IsActiveAndEnabled() && IsInteractable()) Clicked();
}

void Selectable::OnDisable() {
  // An inactive object is sent no Up, so the press must end here.
  pressed_ = false;
  inside_ = false;
}

}  // namespace engine
