#pragma once
// The generic question with two answers. Each answer runs its callback (when set), clicks
// and closes the dialog.
#include <functional>

#include "kit/dialogs/Dialog.h"

class YesNoDialog : public Dialog {
 public:
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;

  virtual void OnYesClick();
  virtual void OnNoClick();

 private:
  void Answer(const std::function<void()>& callback);
};
