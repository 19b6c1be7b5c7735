#pragma once
// The request to rate the game. Yes answers as the yes/no dialog does, then opens the
// game's store page (CUtils::RateGame); no answers, then remembers the refusal, which
// holds the map's next prompt back for 1800 seconds. Its third button opens the game's
// social page and leaves the dialog open.
#include "kit/dialogs/YesNoDialog.h"

class RateDialog : public YesNoDialog {
 public:
  void OnYesClick() override;
  void OnNoClick() override;
  void OpenFanPage();
};
