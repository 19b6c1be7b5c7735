/*
 * Runs the caller's action and closes, ignoring clicks while the dialog is not showing.
 */
#include "kit/dialogs/OkDialog.h"

#include "kit/sound/Sound.h"

void OkDialog::OnOkClick() {
  if (!isShowing) return;
  Sound::PlayButton(Sound::Button::Default);
  // A copy is run, so the action may replace onOkClick.
  if (const std::function<void()> run = onOkClick) run();
  Sound::PlayButton(Sound::Button::Default);
  Close();
}
