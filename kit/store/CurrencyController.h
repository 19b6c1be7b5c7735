#pragma once
// The ruby balance, kept in the preference store under "coins" and saved to disk at every
// change. Credits and successful debits notify the balance labels.
#include <string_view>

#include "engine/core/Event.h"

class CurrencyController {
 public:
  static constexpr std::string_view CURRENCY = "coins";
  static constexpr int DEFAULT_CURRENCY = 10;

  // After every credit and every successful debit.
  static inline engine::Event<> onBalanceChanged;
  // After every credit, with the credited amount.
  static inline engine::Event<int> onBallanceIncreased;

  static int GetBalance();
  // Stores the balance and saves the store at once.
  static void SetBalance(int value);
  // Adds `value` (stopping at the largest int), logs the analytics event, then raises
  // onBalanceChanged and onBallanceIncreased(value).
  static void CreditBalance(int value);
  // Refuses (false, nothing changes, nothing raised) when the balance would go negative;
  // otherwise stores the difference, raises onBalanceChanged and returns true.
  static bool DebitBalance(int value);
};
