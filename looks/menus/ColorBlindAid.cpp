/*
 * Keeps the stored choice and the ball sprites' symbols in step: SetEnabled writes the store and
 * then updates the sprites, Apply pushes the stored value out, and the toggle starts from it.
 */
#include "looks/menus/ColorBlindAid.h"

#include "kit/store/CPlayerPrefs.h"
#include "looks/art/BallSprite.h"

bool ColorBlindAid::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, false); }

void ColorBlindAid::SetEnabled(bool enabled) {
  CPlayerPrefs::SetBool(ENABLED_KEY, enabled);
  engine::BallSprite::SetColorBlindSymbols(enabled);
}

void ColorBlindAid::Apply() { engine::BallSprite::SetColorBlindSymbols(IsEnabled()); }

void ButtonColorBlindToggle::Start() {
  TButton::Start();
  SetIsOn(ColorBlindAid::IsEnabled());
}

void ButtonColorBlindToggle::OnButtonClick() {
  TButton::OnButtonClick();
  ColorBlindAid::SetEnabled(isOn);
}
