/*
 * Writes the balance into the label at Start and again when the controller reports a change. The
 * callback captures this, so OnDestroy must cancel the subscription.
 */
#include "frontend/CurrencyBallance.h"

#include <string>

#include "frontend/CurrencyController.h"
#include "frontend/LabelText.h"

void CurrencyBallance::Awake() { instance = this; }

void CurrencyBallance::Start() {
  UpdateBalance();
  balanceChanged = CurrencyController::onBalanceChanged.Subscribe([this] { OnBalanceChanged(); });
}

void CurrencyBallance::OnDestroy() { balanceChanged.Cancel(); }

void CurrencyBallance::UpdateBalance() { SetLabelText(*this, std::to_string(CurrencyController::GetBalance())); }

void CurrencyBallance::OnBalanceChanged() { UpdateBalance(); }
