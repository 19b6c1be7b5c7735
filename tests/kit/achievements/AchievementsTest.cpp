/*
 * Checks achievement progress from definition to reward: a JSON list is loaded, steps are added by
 * id, reaching the total unlocks a goal, and its reward can then be received once. Each change is
 * saved as a record per goal, and UpdateData lays those records over a freshly loaded definition,
 * so Load has to come first. The tests watch the two events through counters and play a restart by
 * loading a second object over the same store.
 */
#include "kit/achievements/Achievements.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/store/CPlayerPrefs.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

using prefstest::LogCapture;

// Counts what the base leaves to a derived class.
class CountingAchievements : public Achievements {
 public:
  // Keeps the id instead of paying anything out, so a test can see how often and for which goal
  // the base class granted a reward.
  void Reward(const Nimbrel::Achievement& ch) override { rewarded.push_back(ch.id); }
  std::vector<std::string> rewarded;
};

// The gaps are deliberate test data: first_win has no icon or totalStep, and combo_4 has no
// description or reward. The defaults test relies on them, and others on the order of the three.
const char* const DEFINITION = R"([
  {"id": "first_win", "description": "Win a level", "type": "level_won", "reward_type": "ruby", "reward_number": 3},
  {"id": "wins_10", "description": "Win 10 levels", "icon": "cup", "type": "level_won", "totalStep": 10,
   "reward_type": "ruby", "reward_number": 6},
  {"id": "combo_4", "type": "combo:4", "totalStep": 1}
])";

class AchievementsTest : public prefstest::PrefsTest {
 protected:
  // The stored preferences are set up before anything uses them. The counters are attached after
  // the load and so count only what the test itself causes.
  void SetUp() override {
    PrefsTest::SetUp();
    ASSERT_TRUE(store_.Load(DEFINITION));
    completions = store_.onAchievementComplete.Subscribe([this] { ++completed; });
    rewards = store_.onRewardReceived.Subscribe([this] { ++received; });
  }

  CountingAchievements store_;
  int completed = 0;
  int received = 0;
  // Members are destroyed in reverse order, so both subscriptions go before store_, whose events
  // they belong to.
  engine::Subscription completions;
  engine::Subscription rewards;
};

TEST_F(AchievementsTest, DefinitionsTakeTheDefaultsOfMissingKeys) {
  ASSERT_EQ(store_.achievements.size(), 3u);
  const Nimbrel::Achievement& first = store_.achievements[0];
  EXPECT_EQ(first.totalStep, 1) << "no totalStep: one step";
  EXPECT_EQ(first.currentStep, 0);
  EXPECT_FALSE(first.isUnlocked);
  EXPECT_EQ(first.icon, "");
  EXPECT_FALSE(first.reward.received);
  EXPECT_EQ(store_.achievements[2].reward.number, 0);
  EXPECT_EQ(store_.achievements[2].reward.type, "");

  // With the default total of 1, a single step is enough to unlock.
  store_.Increasement("first_win", 1);
  EXPECT_TRUE(store_.GetAchievement("first_win")->isUnlocked);
  EXPECT_EQ(completed, 1);

  LogCapture log;
  // A successful load replaces the whole list. Values of the wrong type fall back to the default
  // and are logged by key; the bare 7 is dropped, so "zero" moves up to index 1.
  ASSERT_TRUE(store_.Load(R"([{"id": "odd", "totalStep": "ten", "isUnlocked": 1}, 7, {"id": "zero", "totalStep": 0}])"));
  ASSERT_EQ(store_.achievements.size(), 2u) << "an entry that is not an object is skipped";
  EXPECT_EQ(store_.achievements[0].totalStep, 1);
  EXPECT_FALSE(store_.achievements[0].isUnlocked);
  EXPECT_EQ(store_.achievements[1].totalStep, 1) << "fewer than one step cannot be reached";
  EXPECT_NE(log.Text().find("\"totalStep\""), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("\"isUnlocked\""), std::string::npos) << log.Text();
}

TEST_F(AchievementsTest, StepsStayWithinZeroAndTheTotal) {
  store_.Increasement("wins_10", 2);
  // 2 - 5 would be -3; the count stops at 0.
  store_.Increasement("wins_10", -5);
  EXPECT_EQ(store_.GetAchievement("wins_10")->currentStep, 0);
  EXPECT_EQ(store_.GetAchievementFromPref("wins_10")->currentStep, 0) << "each step is saved";

  // The largest int is cut to the total of 10, which completes the goal for the first time.
  store_.Increasement("wins_10", 2147483647);
  EXPECT_EQ(store_.GetAchievement("wins_10")->currentStep, 10);
  EXPECT_TRUE(store_.GetAchievement("wins_10")->isUnlocked);
  store_.Increasement("wins_10", 1);
  // One completion came from the step that reached 10 and one from the step past it, so a
  // subscriber has to expect repeats.
  EXPECT_EQ(completed, 2) << "raised again while it stays at the total";
  store_.Increasement("wins_10", -3);
  EXPECT_EQ(store_.GetAchievement("wins_10")->currentStep, 7);
  EXPECT_TRUE(store_.GetAchievement("wins_10")->isUnlocked) << "once unlocked, it stays unlocked";
}

TEST_F(AchievementsTest, StoredRecordHasExactlyItsKeysInOrder) {
  store_.Increasement("wins_10", 2);
  // The whole text is compared, so a renamed, added or reordered key fails here. Such a change
  // would also affect records that are already saved.
  EXPECT_EQ(CPlayerPrefs::GetString("achievement_wins_10", ""),
            R"({"id":"wins_10","description":"Win 10 levels","icon":"cup","isUnlocked":false,"type":"level_won",)"
            R"("currentStep":2,"totalStep":10,"reward_type":"ruby","reward_number":6,"isRewardReceived":false})");
  // The raw entry must not contain the id that the decoded record above shows.
  EXPECT_EQ(Raw().GetString("achievement_wins_10", "").find("wins_10"), std::string::npos) << "stored encrypted";
}

TEST_F(AchievementsTest, ProgressComesBackFromTheStoreOverANewDefinition) {
  store_.Increasement("wins_10", 4);
  store_.Increasement("first_win", 1);
  // No save is called for in the test before this point, so the steps themselves must have stored
  // the progress.
  RestartAfterCrash();

  CountingAchievements next;
  ASSERT_TRUE(next.Load(R"([{"id": "wins_10", "description": "Win ten levels", "totalStep": 10},
                            {"id": "first_win"}, {"id": "new_goal", "totalStep": 3}])"));
  // Step counts and unlock marks come from the saved records, whereas new_goal has none and keeps
  // the 0 from its definition.
  next.UpdateData();
  EXPECT_EQ(next.GetAchievement("wins_10")->currentStep, 4);
  EXPECT_EQ(next.GetAchievement("wins_10")->description, "Win ten levels") << "other fields come from the definition";
  EXPECT_TRUE(next.GetAchievement("first_win")->isUnlocked);
  EXPECT_EQ(next.GetAchievement("new_goal")->currentStep, 0);
}

TEST_F(AchievementsTest, RewardIsGrantedOnceForAReachedGoalAndTheMarkIsSaved) {
  EXPECT_FALSE(store_.ReceiveReward("first_win")) << "not reached yet";
  store_.Increasement("first_win", 1);
  EXPECT_TRUE(store_.ReceiveReward("first_win"));
  EXPECT_FALSE(store_.ReceiveReward("first_win")) << "already received";
  // Three requests lead to one grant: the first came before the goal was reached and the third
  // after the reward was taken.
  EXPECT_EQ(store_.rewarded, std::vector<std::string>{"first_win"});
  EXPECT_EQ(received, 1);

  RestartAfterCrash();
  CountingAchievements next;
  ASSERT_TRUE(next.Load(DEFINITION));
  // Without this call the new object would know only the definition, in which nothing is marked as
  // received.
  next.UpdateData();
  EXPECT_TRUE(next.GetAchievement("first_win")->reward.received);
  EXPECT_FALSE(next.ReceiveReward("first_win")) << "not again after a restart";
  EXPECT_TRUE(next.rewarded.empty());
}

TEST_F(AchievementsTest, ShownAreTheUnreceivedUpToMaxShown) {
  store_.Increasement("first_win", 1);
  ASSERT_TRUE(store_.ReceiveReward("first_win"));
  std::vector<std::string> shown;
  for (const auto* entry : store_.GetAchievementsToShow()) shown.push_back(entry->id);
  // The received first_win drops out and the others keep their definition order. Neither has been
  // reached, so unfinished goals are shown too.
  EXPECT_EQ(shown, (std::vector<std::string>{"wins_10", "combo_4"}));
  store_.maxShown = 1;
  ASSERT_EQ(store_.GetAchievementsToShow().size(), 1u);
  EXPECT_EQ(store_.GetAchievementsToShow()[0]->id, "wins_10");
}

TEST_F(AchievementsTest, UnknownIdsChangeNothingAndAreReported) {
  LogCapture log;
  store_.Increasement("no_such_goal", 1);
  EXPECT_FALSE(store_.ReceiveReward("no_such_goal"));
  EXPECT_FALSE(CPlayerPrefs::HasKey("achievement_no_such_goal"));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(received, 0);
  // One report from adding the step and one from asking for the reward. Counted before the lookups
  // below, which are not part of this check.
  EXPECT_EQ(log.Count("\"no_such_goal\""), 2) << log.Text();
  // Starts at a value that is neither result, so the -1 must have been written by the failed
  // lookup.
  int index = 7;
  EXPECT_EQ(store_.GetAchievement("no_such_goal", index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_NE(store_.GetAchievement("combo_4", index), nullptr);
  EXPECT_EQ(index, 2);
}

TEST_F(AchievementsTest, ADefinitionThatIsNotAnArrayKeepsTheList) {
  LogCapture log;
  // Three ways to fail: valid JSON that is not an array, text that does not parse, and a file that
  // does not exist. After each the three goals from SetUp must remain.
  EXPECT_FALSE(store_.Load(R"({"id": "first_win"})"));
  EXPECT_FALSE(store_.Load("[{"));
  EXPECT_FALSE(store_.LoadFile(dir / "missing.json"));
  EXPECT_EQ(store_.achievements.size(), 3u);
  EXPECT_NE(log.Text().find("missing.json"), std::string::npos);
}

TEST_F(AchievementsTest, AStoredRecordThatDoesNotParseIsSkipped) {
  store_.Increasement("wins_10", 3);
  // Written through CPlayerPrefs, so the record decodes normally and only its JSON is broken.
  CPlayerPrefs::SetString("achievement_wins_10", "{broken");
  CountingAchievements next;
  ASSERT_TRUE(next.Load(DEFINITION));
  next.UpdateData();
  // The saved 3 steps are lost with the record, and the goal starts from its definition without
  // making UpdateData fail.
  EXPECT_EQ(next.GetAchievement("wins_10")->currentStep, 0);
  EXPECT_EQ(next.GetAchievementFromPref("wins_10"), std::nullopt);
}

}  // namespace
