/*
 * Keeps the flag and the checkmark's visibility in step. Both are updated before the event fires,
 * so a listener already sees the new state.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::SetCheckmark(UiGraphic* checkmark) {
  checkmark_ = checkmark;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (UiGraphic* mark = checkmark_.Get()) mark->visible = isOn_;
}

}  // namespace engine
