#pragma once
// The music switch: shows the stored setting and stores the new one on a click, starting or
// stopping the music at once.
#include "kit/widgets/TButton.h"

class ButtonMusicToggle : public TButton {
 public:
  void Start() override;
  void OnButtonClick() override;
};
