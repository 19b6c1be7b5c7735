/*
 * Checks the friend and score data that is kept as text lists in the preference store. Levels move
 * forward at most once a day: ChangeFriendLevels() remembers the day it last acted on, so a test
 * has to move the clock before it acts again. The fixture supplies a manual clock and a seeded
 * random generator for this. The other lists are written as whole texts and read back by position,
 * where a position without an entry gives zero or an empty text.
 */
#include "kit/scenes/FaceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/PrefsTestSupport.h"

namespace {

// 2026-03-01 12:00 and the next day, local time.
constexpr double MARCH_FIRST = 1772366400;
constexpr double DAY = 86400;

class FaceControllerTest : public prefstest::PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    engine::WallClock::Install(&clock);
    engine::Random::Seed(7);
  }
  // The installed clock is a member of this fixture, so the global pointer must be cleared before
  // the fixture goes away, or later reads of the time would use a dead object.
  void TearDown() override {
    engine::WallClock::Install(nullptr);
    PrefsTest::TearDown();
  }
  static std::vector<int> Levels() {
    return CUtils::BuildListFromString(FaceController::GetFriendLevels(), FaceController::SPLIT);
  }
  engine::ManualWallClock clock{MARCH_FIRST};
};

TEST_F(FaceControllerTest, FriendsAdvanceOnceADayByZeroToTwoCappedAtTheLastLevel) {
  FaceController::SetFriendLevels("5|199|200");
  FaceController::ChangeFriendLevels();
  const std::vector<int> first = Levels();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_GE(first[0], 5);
  EXPECT_LE(first[0], 7);
  // A step of 2 from 199 would reach 201, so the cap can take effect here, while the friend at 200
  // has no room to move.
  EXPECT_GE(first[1], 199);
  EXPECT_LE(first[1], 200);
  EXPECT_EQ(first[2], 200);
  EXPECT_EQ(FaceController::GetDayChangeLevel(), 60) << "the 1st of March is day 60 of 2026";

  FaceController::ChangeFriendLevels();
  EXPECT_EQ(Levels(), first) << "the same day changes nothing";

  // Over many days every step is 0, 1 or 2, and each of them happens.
  std::vector<int> steps(3, 0);
  std::vector<int> before = first;
  for (int day = 1; day <= 60; ++day) {
    // Back to 5 each round, so the step is simply the level less 5 and the cap at 200 stays far
    // away. The rounds run through days 61 to 120 of the year, each different from the day stored
    // before it.
    FaceController::SetFriendLevels("5");
    clock.Set(MARCH_FIRST + day * DAY);
    FaceController::ChangeFriendLevels();
    const int step = Levels().front() - 5;
    ASSERT_GE(step, 0);
    ASSERT_LE(step, 2);
    ++steps[static_cast<std::size_t>(step)];
  }
  for (int count : steps) EXPECT_GT(count, 0);
}

TEST_F(FaceControllerTest, NoFriendsNoChangeAndNoDayStored) {
  // Without friends the day is not marked as used. The -1 read below is no day of the year, so it
  // can never equal today.
  FaceController::ChangeFriendLevels();
  EXPECT_FALSE(CPlayerPrefs::HasKey(FaceController::DAY_CHANGE_LEVEL_KEY));
  EXPECT_EQ(FaceController::GetDayChangeLevel(), -1);
}

TEST_F(FaceControllerTest, DayOfYearFollowsTheCalendar) {
  struct Case {
    double seconds;
    int day;
  };
  // Days count from 1: second 86399 still belongs to day 1 and 86400 opens day 2. The 1st of March
  // is 31 + 28 + 1 = 60 in a common year.
  const Case cases[] = {{0, 1},
                        {DAY - 1, 1},
                        {DAY, 2},
                        {MARCH_FIRST, 60},
                        {1767225599, 365},   // 2025-12-31 23:59:59
                        {1735603200, 366}};  // 2024-12-31, a leap year
  for (const Case& c : cases) EXPECT_EQ(FaceController::DayOfYear(c.seconds), c.day) << c.seconds;
}

TEST_F(FaceControllerTest, ScoreListsReadZeroPastTheEndAndGrowOnlyByOne) {
  struct Step {
    int level, score;
    const char* after;
  };
  // The steps build on one another, and levels count from 1. With one score stored, level 3 would
  // leave a gap and is dropped, level 2 is appended, and level 1 then replaces 500 with 650.
  // Levels 0 and -1 change nothing.
  const Step steps[] = {{1, 500, "500"}, {3, 900, "500"}, {2, 700, "500|700"}, {1, 650, "650|700"},
                        {0, 100, "650|700"}, {-1, 100, "650|700"}};
  for (const Step& s : steps) {
    FaceController::SetMyScore(s.level, s.score);
    EXPECT_EQ(FaceController::GetMyScores(), s.after) << s.level;
  }
  EXPECT_EQ(FaceController::GetMyScore(2), 700);
  EXPECT_EQ(FaceController::GetMyScore(3), 0);
  EXPECT_EQ(FaceController::GetMyScore(0), 0);
  FaceController::SetFriendScores(4, "10|20");
  // The second argument is a position from 1 in the list stored under the first: position 2 of
  // list 4 is 20.
  EXPECT_EQ(FaceController::GetFriendScore(4, 2), 20);
  EXPECT_EQ(FaceController::GetFriendScore(4, 3), 0);
  EXPECT_EQ(FaceController::GetFriendScore(5, 1), 0);
}

TEST_F(FaceControllerTest, ListsByIndexAndPermissions) {
  // Avatar indexes count from 0, unlike score positions. The empty third entry keeps its place, so
  // the last address stays at index 3.
  FaceController::SetFriendAvatarUrls("https://a.example/1.png|https://a.example/2.png||https://a.example/4.png");
  EXPECT_EQ(FaceController::GetFriendAvatarUrl(0), "https://a.example/1.png");
  EXPECT_EQ(FaceController::GetFriendAvatarUrl(2), "");
  EXPECT_EQ(FaceController::GetFriendAvatarUrl(3), "https://a.example/4.png");
  EXPECT_EQ(FaceController::GetFriendAvatarUrl(4), "");
  EXPECT_EQ(FaceController::GetFriendAvatarUrl(-1), "");
  FaceController::SetFriendLevels("3|12|7|12");
  // Only a higher level counts as passed: the friend who is also at 7 is left out, and nobody is
  // above 12.
  EXPECT_EQ(FaceController::GetFriendIndexesPassed(7), (std::vector<int>{1, 3}));
  EXPECT_EQ(FaceController::GetFriendIndexesPassed(12), std::vector<int>{});
  EXPECT_FALSE(FaceController::HasPublishActions());
  FaceController::SetPermissions("email,publish_actions");
  EXPECT_TRUE(FaceController::HasPublishActions());
  FaceController::IncreaseInvitableOffset();
  FaceController::IncreaseInvitableOffset();
  EXPECT_EQ(FaceController::GetInvitableOffset(), 2);
}

}  // namespace
