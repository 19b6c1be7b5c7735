/*
 * Start takes over the stored setting; a click stores the state that TButton's handler has just
 * flipped.
 */
#include "kit/widgets/ButtonSoundToggle.h"

#include "kit/sound/Sound.h"

void ButtonSoundToggle::Start() {
  TButton::Start();
  SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
  TButton::OnButtonClick();
  Sound::SetEnabled(isOn);
  Sound::PlayButton(Sound::Button::Default);
}
