/*
 * Checks that gameplay events advance the right achievements and that ruby rewards are paid once.
 * The fixture loads the shipped definition, calls UpdateData and installs the object as the
 * receiver of AchievementEvents, so a test can send events through the installed interface or
 * straight to the object. Progress is then read back by achievement id. One test drops to a
 * simulated restart and a second object to show that progress does not live in the first object
 * alone.
 */
#include "kit/achievements/GameAchievements.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kit/store/CurrencyController.h"
#include "kit/store/Settings.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

class GameAchievementsTest : public prefstest::PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    ASSERT_TRUE(game.LoadFile(Settings::SourceTreeFile().parent_path() / GameAchievements::FILE_NAME));
    game.UpdateData();
    AchievementEvents::Install(&game);
  }
  void TearDown() override {
    // Uninstalls while the game member still exists, undoing SetUp in reverse order before the
    // base fixture cleans up.
    AchievementEvents::Install(nullptr);
    PrefsTest::TearDown();
  }
  // The id must be in the loaded definition, because the returned pointer is used without a null
  // check.
  int Step(const std::string& id) { return game.GetAchievement(id)->currentStep; }
  bool Unlocked(const std::string& id) { return game.GetAchievement(id)->isUnlocked; }

  GameAchievements game;
};

TEST_F(GameAchievementsTest, ShippedDefinitionIsCompleteAndEveryGoalCanBeFed) {
  ASSERT_FALSE(game.achievements.empty());
  std::set<std::string> ids;
  const std::set<std::string> plainTypes = {"level_won", "stars", "three_stars", "special_ball", "boss_beaten"};
  for (const Nimbrel::Achievement& entry : game.achievements) {
    SCOPED_TRACE(entry.id);
    EXPECT_FALSE(entry.id.empty());
    EXPECT_TRUE(ids.insert(entry.id).second) << "ids are unique";
    EXPECT_FALSE(entry.description.empty());
    EXPECT_GE(entry.totalStep, 1);
    EXPECT_EQ(entry.reward.type, "ruby");
    EXPECT_GT(entry.reward.number, 0);
    // A type can carry a parameter after a colon. rfind with position 0 can match only at the
    // start, so it works as a prefix test.
    const bool known = plainTypes.count(entry.type) != 0 || entry.type.rfind("combo:", 0) == 0 ||
                       entry.type.rfind("special_ball:", 0) == 0;
    EXPECT_TRUE(known) << entry.type;
  }
}

TEST_F(GameAchievementsTest, WinsCountEveryWinAndStarsOnlyTheirGain) {
  AchievementEvents* events = AchievementEvents::Installed();
  ASSERT_EQ(events, &game);
  // The third argument acts as the stars held before the win: 2 over 0 adds two, 3 over 2 adds
  // one, and the two later replays add none. So stars_15 ends at 3 while wins_10 reaches 4.
  events->LevelWon(1, 2, 0);
  EXPECT_TRUE(Unlocked("first_win"));
  EXPECT_EQ(Step("stars_15"), 2);
  EXPECT_EQ(Step("three_stars_5"), 0);
  events->LevelWon(1, 3, 2);
  EXPECT_EQ(Step("stars_15"), 3) << "a better replay adds its gain";
  EXPECT_EQ(Step("three_stars_5"), 1);
  events->LevelWon(1, 3, 3);
  events->LevelWon(1, 1, 3);
  EXPECT_EQ(Step("stars_15"), 3) << "an equal or worse replay adds none";
  EXPECT_EQ(Step("three_stars_5"), 1);
  EXPECT_EQ(Step("wins_10"), 4);
}

TEST_F(GameAchievementsTest, CombosSpecialBallsAndBossesFeedTheirGoals) {
  for (int combo = 1; combo <= 5; ++combo) game.ComboReached(combo);
  EXPECT_TRUE(Unlocked("combo_4"));
  EXPECT_FALSE(Unlocked("combo_6"));
  game.ComboReached(6);
  EXPECT_TRUE(Unlocked("combo_6"));

  // The three uses all count for special_25, but only the two bombs count for bombs_10.
  game.SpecialBallUsed("Bomb");
  game.SpecialBallUsed("Fire");
  game.SpecialBallUsed("Bomb");
  EXPECT_EQ(Step("special_25"), 3);
  EXPECT_EQ(Step("bombs_10"), 2);
  EXPECT_EQ(Step("thunder_10"), 0);

  game.BossBeaten(20);
  EXPECT_TRUE(Unlocked("boss_1"));
  EXPECT_EQ(Step("boss_5"), 1);
}

TEST_F(GameAchievementsTest, RubyRewardsAreCreditedOnceAndProgressOutlivesTheRun) {
  game.LevelWon(1, 1, 0);
  ASSERT_TRUE(game.ReceiveReward("first_win"));
  EXPECT_EQ(CurrencyController::GetBalance(), 13);
  EXPECT_FALSE(game.ReceiveReward("first_win"));
  EXPECT_EQ(CurrencyController::GetBalance(), 13);

  RestartAfterCrash();
  // The new object must pick up the step count and the received flag that the first one left
  // behind, without paying again: the balance stays at 13.
  GameAchievements next;
  ASSERT_TRUE(next.LoadFile(Settings::SourceTreeFile().parent_path() / GameAchievements::FILE_NAME));
  next.UpdateData();
  EXPECT_EQ(next.GetAchievement("wins_10")->currentStep, 1);
  EXPECT_TRUE(next.GetAchievement("first_win")->reward.received);
  EXPECT_EQ(CurrencyController::GetBalance(), 13);
}

// Leaving the inner scope destroys the installed object without a call to Install(nullptr), and
// Installed() must still return null afterwards.
TEST(AchievementEventsTest, AchievementsThatAreGoneAreNoLongerInstalled) {
  {
    GameAchievements game;
    AchievementEvents::Install(&game);
    EXPECT_EQ(AchievementEvents::Installed(), &game);
  }
  EXPECT_EQ(AchievementEvents::Installed(), nullptr);
}

}  // namespace
