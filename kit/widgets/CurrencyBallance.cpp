/*
 * Writes the balance once at the start and again on each balance event. The subscribed handler
 * captures this, so OnDestroy cancels it before the label is gone.
 */
#include "kit/widgets/CurrencyBallance.h"

#include <string>

#include "kit/store/CurrencyController.h"
#include "kit/widgets/LabelText.h"

void CurrencyBallance::Awake() { instance = this; }

void CurrencyBallance::Start() {
  UpdateBalance();
  balanceChanged = CurrencyController::onBalanceChanged.Subscribe([this] { OnBalanceChanged(); });
}

void CurrencyBallance::OnDestroy() { balanceChanged.Cancel(); }

void CurrencyBallance::UpdateBalance() { SetLabelText(*this, std::to_string(CurrencyController::GetBalance())); }

void CurrencyBallance::OnBalanceChanged() { UpdateBalance(); }
