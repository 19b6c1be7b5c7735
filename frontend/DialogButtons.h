/*
 * Declares click handlers on top of MyButton. The dialog button is set up through its two public
 * fields, which by default open Settings in place of the current dialog.
 */
#pragma once
// Buttons that open dialogs or the store page.
#include "frontend/DialogShow.h"
#include "frontend/DialogType.h"
#include "frontend/MyButton.h"

class ButtonPause : public MyButton {
 public:
  void OnButtonClick() override;
};

class ButtonOpenDialog : public MyButton {
 public:
  DialogType dialogType = DialogType::Settings;
  DialogShow dialogShow = DialogShow::REPLACE_CURRENT;

  void OnButtonClick() override;
};

class ButtonRate : public MyButton {
 public:
  void OnButtonClick() override;
};
