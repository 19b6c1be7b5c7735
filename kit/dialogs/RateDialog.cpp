/*
 * Adds the rating steps to the yes/no dialog's answers.
 */
#include "kit/dialogs/RateDialog.h"

#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/NimbrelUtils.h"

void RateDialog::OnYesClick() {
  // Checked before the base call, which returns no result, so a late click does not open the store
  // page.
  if (!isShowing) return;
  YesNoDialog::OnYesClick();
  CUtils::RateGame();
}

void RateDialog::OnNoClick() {
  if (!isShowing) return;
  YesNoDialog::OnNoClick();
  Nimbrel::Utils::SetAskRateTime();
}

void RateDialog::OpenFanPage() {
  CUtils::LikeFacebookPage();
  AnalyticsOutlet::LogEvent("home", "click", "LikeFacebookPage");
}
