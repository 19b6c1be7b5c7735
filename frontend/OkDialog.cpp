/*
 * Answers an OK click by running the stored listener and then closing.
 */
#include "frontend/OkDialog.h"

#include "frontend/Sound.h"

void OkDialog::OnOkClick() {
  if (!isShowing) return;
  Sound::PlayButton(Sound::Button::Default);
  // The local copy stays alive even if the listener reassigns onOkClick.
  if (const std::function<void()> run = onOkClick) run();
  Sound::PlayButton(Sound::Button::Default);
  Close();
}
