/*
 * Takes its first state from Music. On a click TButton's handler runs first, then isOn goes to
 * Music.
 */
#include "frontend/ButtonMusicToggle.h"

#include "frontend/Music.h"
#include "frontend/Sound.h"

void ButtonMusicToggle::Start() {
  TButton::Start();
  SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
  TButton::OnButtonClick();
  Music::SetEnabled(isOn, true);
  Sound::PlayButton(Sound::Button::Default);
}
