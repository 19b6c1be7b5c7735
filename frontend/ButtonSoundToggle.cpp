/*
 * Takes its first state from Sound. A click applies the new setting before asking for the button
 * sound.
 */
#include "frontend/ButtonSoundToggle.h"

#include "frontend/Sound.h"

void ButtonSoundToggle::Start() {
  TButton::Start();
  SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
  TButton::OnButtonClick();
  Sound::SetEnabled(isOn);
  Sound::PlayButton(Sound::Button::Default);
}
