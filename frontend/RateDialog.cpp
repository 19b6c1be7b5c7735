/*
 * Extends the yes/no answers: yes goes on to CUtils::RateGame, no to SetAskRateTime.
 */
#include "frontend/RateDialog.h"

#include "frontend/CUtils.h"
#include "frontend/NimbrelUtils.h"

void RateDialog::OnYesClick() {
  // Tested before the base call, so a tap that the dialog ignores cannot rate either.
  if (!isShowing) return;
  YesNoDialog::OnYesClick();
  CUtils::RateGame();
}

void RateDialog::OnNoClick() {
  if (!isShowing) return;
  YesNoDialog::OnNoClick();
  Nimbrel::Utils::SetAskRateTime();
}
