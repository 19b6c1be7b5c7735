/*
 * Declares buttons that each replace MyButton's click handler. The dialog button takes its target
 * and show mode from public fields, preset to Settings replacing the current dialog.
 */
#pragma once
// Buttons that open dialogs or the store page.
#include "kit/dialogs/DialogShow.h"
#include "kit/dialogs/DialogType.h"
#include "kit/widgets/MyButton.h"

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
