/*
 * Activates one of two button objects according to the state, passing over an empty reference.
 */
#include "kit/widgets/ToggleButton.h"

#include "engine/core/GameObject.h"

void ToggleButton::SetIsOn(bool value) {
  isOn = value;
  if (engine::Button* shown = on.Get()) shown->Object().SetActive(isOn);
  if (engine::Button* shown = off.Get()) shown->Object().SetActive(!isOn);
}
