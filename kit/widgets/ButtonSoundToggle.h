#pragma once
// The sound switch: shows the stored setting and stores the new one on a click. It clicks
// before and after the change, so the click is heard whichever way it goes.
#include "kit/widgets/TButton.h"

class ButtonSoundToggle : public TButton {
 public:
  void Start() override;
  void OnButtonClick() override;
};
