/*
 * Subscribes a call to the virtual OnButtonClick, so a derived button's override answers the
 * click.
 */
#include "kit/widgets/MyButton.h"

#include "kit/sound/Sound.h"

void MyButton::Start() {
  button = GetComponent<engine::Button>();
  if (engine::Button* own = button.Get()) own->onClick.Subscribe(*this, [this] { OnButtonClick(); });
}

void MyButton::OnButtonClick() { Sound::PlayButton(Sound::Button::Default); }
