/*
 * Ties the toggle to the music setting; a click reads isOn only after TButton has handled it.
 */
#include "kit/widgets/ButtonMusicToggle.h"

#include "kit/sound/Music.h"
#include "kit/sound/Sound.h"

void ButtonMusicToggle::Start() {
  TButton::Start();
  SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
  TButton::OnButtonClick();
  Music::SetEnabled(isOn, true);
  Sound::PlayButton(Sound::Button::Default);
}
