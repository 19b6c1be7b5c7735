/*
 * Checks the coin balance, level progress, boosters and small per-level records that live in the
 * player preferences. The fixture subscribes to both balance events and installs a recording
 * analytics sink, so a test calls the controllers and then compares `events` and `analytics` as
 * ordered lists. Several tests restart the preferences halfway to learn what had been saved by
 * then. The last test needs no storage and runs the ball classification over the whole range of
 * kinds.
 */
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

class EconomyTest : public prefstest::PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    changed = CurrencyController::onBalanceChanged.Subscribe([this] { events.push_back("changed"); });
    // Both lambdas append to the same vector, so its order is the order in which the events were
    // raised. The number recorded is the value the event carries.
    increased = CurrencyController::onBallanceIncreased.Subscribe(
        [this](int value) { events.push_back("increased " + std::to_string(value)); });
    AnalyticsOutlet::Install([this](std::string_view name, std::string_view parameter, std::string_view value) {
      analytics.push_back(std::string(name) + "|" + std::string(parameter) + "|" + std::string(value));
    });
  }
  void TearDown() override {
    // The installed sink captures `this`. Replacing it with an empty one keeps later analytics
    // calls from reaching a fixture that no longer exists.
    AnalyticsOutlet::Install({});
    PrefsTest::TearDown();
  }

  std::vector<std::string> events;
  std::vector<std::string> analytics;
  // The subscription handles are declared after the vectors, so they are destroyed before the
  // vectors that their lambdas write to.
  engine::Subscription changed;
  engine::Subscription increased;
};

TEST_F(EconomyTest, FreshInstallStartsWithTheTableDefaults) {
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 1);
  EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
  EXPECT_EQ(LevelController::GetMovedLevel(), 1);
  // The second argument is the answer for a level without a record, so -1 tells "never finished"
  // from a stored result of 0 stars.
  EXPECT_EQ(LevelController::GetNumStar(4, -1), -1);
  for (int booster = 0; booster < 5; ++booster) {
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(booster), 2) << booster;
  }
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(3), 0);
  EXPECT_FALSE(Nimbrel::Utils::IsTipShown(3));
  EXPECT_EQ(Nimbrel::Utils::GetAskRateTime(), 0.0);
  EXPECT_TRUE(events.empty());
}

TEST_F(EconomyTest, StarRecordsAreNeverLowered) {
  // stored before (none when negative), new result, record after
  const std::vector<std::tuple<int, int, int>> cases = {{3, 2, 3}, {1, 2, 2}, {-1, 0, 0}, {-1, 3, 3}, {2, 2, 2}};
  for (const auto& [before, result, after] : cases) {
    // Removes the record left by the case before. Without this, {-1, 0, 0} would start from the 2
    // that {1, 2, 2} stored and read 2 instead of 0.
    CPlayerPrefs::DeleteKey("num_star_level_5");
    if (before >= 0) {
      CPlayerPrefs::SetInt("num_star_level_5", before);
    }
    // The higher of record and result wins: 3 then 2 stays 3, while 1 then 2 becomes 2. With no
    // record even a 0 is stored, so the read gives 0 and not the default -1.
    LevelController::SetNumStar(5, result);
    EXPECT_EQ(LevelController::GetNumStar(5, -1), after) << before << " then " << result;
  }
  EXPECT_EQ(LevelController::GetNumStar(6, -1), -1) << "levels keep separate records";
}

TEST_F(EconomyTest, DebitRefusesWhatWouldGoNegativeAndTakesTheExactBalance) {
  CurrencyController::SetBalance(9);
  EXPECT_FALSE(CurrencyController::DebitBalance(10));
  EXPECT_EQ(CurrencyController::GetBalance(), 9);
  // The list is also empty because SetBalance raises no event. The same holds for the
  // SetBalance(10) below, which leaves a single "changed" from the debit.
  EXPECT_TRUE(events.empty()) << "a refused debit raises nothing";

  CurrencyController::SetBalance(10);
  // Edge of the rule: 10 from 9 is refused, 10 from 10 is accepted and leaves 0.
  EXPECT_TRUE(CurrencyController::DebitBalance(10));
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_EQ(events, std::vector<std::string>{"changed"});
  EXPECT_TRUE(analytics.empty()) << "debits log no analytics event";

  // Nothing in this test asks for a save, so the 0 read after the restart must have been written
  // by the debit itself.
  RestartAfterCrash();
  EXPECT_EQ(CurrencyController::GetBalance(), 0) << "every balance change is saved at once";
}

TEST_F(EconomyTest, CreditNotifiesInOrderLogsTheEventAndIsSavedAtOnce) {
  CurrencyController::CreditBalance(6);
  EXPECT_EQ(CurrencyController::GetBalance(), 16);
  // "changed" comes before "increased", and the second carries the amount credited, 6, not the new
  // balance of 16.
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "increased 6"}));
  EXPECT_EQ(analytics, std::vector<std::string>{"CreditBalance|Change|Ruby 6"});
  RestartAfterCrash();
  EXPECT_EQ(CurrencyController::GetBalance(), 16);

  CurrencyController::SetBalance(INT_MAX - 1);
  // The plain sum would be 4 above INT_MAX, which a signed int cannot hold.
  CurrencyController::CreditBalance(5);
  EXPECT_EQ(CurrencyController::GetBalance(), INT_MAX) << "a huge credit stops at the top, never wraps negative";
}

TEST_F(EconomyTest, BoosterChangeStoresTheSumAndNotifiesItsId) {
  std::vector<int> notified;
  const engine::Subscription subscription =
      Nimbrel::Utils::onBoosterNumberChanged.Subscribe([&](int id) { notified.push_back(id); });
  // Booster 1 starts at the default 2, so the three changes of -1 take it to 1, 0 and -1, with one
  // notification each.
  Nimbrel::Utils::ChangeBoosterNumber(1, -1);
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(1), 1);
  Nimbrel::Utils::ChangeBoosterNumber(1, -1);
  Nimbrel::Utils::ChangeBoosterNumber(1, -1);
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(1), -1) << "no lower bound here; callers check first";
  Nimbrel::Utils::SetBoosterNumber(3, 9);
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(3), 9);
  EXPECT_EQ(notified, (std::vector<int>{1, 1, 1})) << "SetBoosterNumber notifies nobody";
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(0), 2);
}

TEST_F(EconomyTest, AttemptsTipsAndTheRateTimePersist) {
  engine::ManualWallClock clock(1700000000.5);
  engine::WallClock::Install(&clock);
  Nimbrel::Utils::IncreaseNumAttempts(3);
  Nimbrel::Utils::IncreaseNumAttempts(3);
  Nimbrel::Utils::ShowTip(3);
  Nimbrel::Utils::SetAskRateTime();
  // `clock` is a local, so the pointer to it is withdrawn before it goes out of scope. The time
  // read after the restart can then only come from storage.
  engine::WallClock::Install(nullptr);
  Restart();
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(3), 2);
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(4), 0);
  EXPECT_TRUE(Nimbrel::Utils::IsTipShown(3));
  EXPECT_FALSE(Nimbrel::Utils::IsTipShown(4));
  EXPECT_EQ(Nimbrel::Utils::GetAskRateTime(), 1700000000.5);
  // Reads beneath CPlayerPrefs to pin the stored text itself. The half second is exact in binary,
  // so the equality check above needs no tolerance.
  EXPECT_EQ(Raw().GetString("ask_rate_time", ""), "1700000000.5");
}

// The chain's ball kinds, with their fixed values.
enum class Kind {
  // The values count up from 0, so the order matters: Sphere1 to Sphere6 are 0 to 5 and Stone is
  // 21. The loop below ends at Stone, so a kind added after it would go untested.
  Sphere1, Sphere2, Sphere3, Sphere4, Sphere5, Sphere6, Pusher, MultiColor, Bomb, WillExplode, Trace,
  Color, Hidden, Black, Fire, Ultimate, Ghost, Thunder, BombTime, Laser, Arrow, Stone,
};

TEST(BallClassesTest, NormalAreTheSixColoursAndSpecialTheFourKeptKinds) {
  for (int value = 0; value <= static_cast<int>(Kind::Stone); ++value) {
    const auto kind = static_cast<Kind>(value);
    EXPECT_EQ(Nimbrel::Utils::IsNormalBall(kind), value <= 5) << value;
    const bool special = kind == Kind::MultiColor || kind == Kind::Bomb || kind == Kind::Color || kind == Kind::Hidden;
    EXPECT_EQ(Nimbrel::Utils::IsSpecialBall(kind), special) << value;
  }
}

}  // namespace
