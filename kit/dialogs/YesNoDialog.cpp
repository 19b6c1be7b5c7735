#include "kit/dialogs/YesNoDialog.h"

#include "kit/sound/Sound.h"

void YesNoDialog::OnYesClick() { Answer(onYesClick); }

void YesNoDialog::OnNoClick() { Answer(onNoClick); }

void YesNoDialog::Answer(const std::function<void()>& callback) {
  if (!isShowing) return;
  // A copy: the callback may replace the dialog's callbacks while it runs.
  if (const std::function<void()> run = callback) run();
  Sound::PlayButton(Sound::Button::Default);
  Close();
}
