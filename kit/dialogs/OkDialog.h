#pragma once
// The generic message with one button: it clicks, runs onOkClick (when set), clicks again
// and closes the dialog.
#include <functional>

#include "kit/dialogs/Dialog.h"

class OkDialog : public Dialog {
 public:
  std::function<void()> onOkClick;

  virtual void OnOkClick();
};
