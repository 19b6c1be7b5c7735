#pragma once
// Boosters, attempts, tips and the rate-prompt time in the preference store, and the
// ball classifications the shooter and the items use.
#include <string_view>

#include "engine/core/Event.h"

namespace Nimbrel {

class Utils {
 public:
  static constexpr int DEFAULT_BOOSTER_NUMBER = 2;

  // Raised by ChangeBoosterNumber with the booster's id.
  static inline engine::Event<int> onBoosterNumberChanged;

  static int GetBoosterNumber(int boosterID);
  // Stores the count without notifying anyone.
  static void SetBoosterNumber(int boosterID, int number);
  // Adds `value` (negative when a booster is used) and notifies. No lower bound is applied:
  // callers check the count before using a booster.
  static void ChangeBoosterNumber(int boosterID, int value);

  static void IncreaseNumAttempts(int level);
  static int GetNumAttempts(int level);
  static void ShowTip(int level);
  static bool IsTipShown(int level);
  // A guide the player has been through once and is not shown again, by its type name.
  static void SetGuideDone(std::string_view guide);
  static bool IsGuideDone(std::string_view guide);

  // The device's local time (seconds since 1970) of the player's last refusal to rate.
  static void SetAskRateTime();
  static double GetAskRateTime();

  // The ball kind enumeration belongs to the chain, above this layer; these take any
  // enumeration with its members' names. Normal balls are the six colours.
  template <class BallType>
  static bool IsNormalBall(BallType type) {
    return type >= BallType::Sphere1 && type <= BallType::Sphere6;
  }
  // The kinds a waiting shooter ball keeps even when its colour is gone from the board.
  template <class BallType>
  static bool IsSpecialBall(BallType type) {
    return type == BallType::MultiColor || type == BallType::Bomb || type == BallType::Color ||
           type == BallType::Hidden;
  }
};

}  // namespace Nimbrel
