/*
 * Handles clicks by running the base click, then opening a dialog or calling CUtils::RateGame,
 * then logging. Without a DialogController no dialog opens, but the event is still logged.
 */
#include "kit/dialogs/DialogButtons.h"

#include <string>

#include "kit/dialogs/DialogController.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/CUtils.h"

void ButtonPause::OnButtonClick() {
  MyButton::OnButtonClick();
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
  AnalyticsOutlet::LogEvent("main", "click", "pause");
}

void ButtonOpenDialog::OnButtonClick() {
  MyButton::OnButtonClick();
  if (DialogController* dialogs = DialogController::instance.Get()) dialogs->ShowDialog(dialogType, dialogShow);
  // Logs the type that was asked for, whether or not the controller went on to show it.
  AnalyticsOutlet::LogEvent("dialog", "open", std::string(DialogTypeName(dialogType)));
}

void ButtonRate::OnButtonClick() {
  MyButton::OnButtonClick();
  CUtils::RateGame();
  AnalyticsOutlet::LogEvent("dialog", "open", "rating");
}
