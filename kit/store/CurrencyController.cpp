/*
 * Keeps the balance through CPlayerPrefs; credits and debits both store through SetBalance before
 * raising events, so listeners already read the new balance.
 */
#include "kit/store/CurrencyController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/SaturatingAdd.h"

int CurrencyController::GetBalance() { return CPlayerPrefs::GetInt(CURRENCY, DEFAULT_CURRENCY); }

void CurrencyController::SetBalance(int value) {
  CPlayerPrefs::SetInt(CURRENCY, value);
  CPlayerPrefs::Save();
}

void CurrencyController::CreditBalance(int value) {
  SetBalance(SaturatingAdd(GetBalance(), value));
  AnalyticsOutlet::LogEvent("CreditBalance", "Change", "Ruby " + std::to_string(value));
  onBalanceChanged.Invoke();
  onBallanceIncreased.Invoke(value);
}

bool CurrencyController::DebitBalance(int value) {
  // Widened to 64 bits so the subtraction cannot overflow; 10 less 15 gives -5 and is refused.
  const std::int64_t remaining = std::int64_t{GetBalance()} - value;
  if (remaining < 0) {
    return false;
  }
  // Only a negative `value` can take the result past the largest int.
  SetBalance(static_cast<int>(std::min<std::int64_t>(remaining, INT32_MAX)));
  onBalanceChanged.Invoke();
  return true;
}
