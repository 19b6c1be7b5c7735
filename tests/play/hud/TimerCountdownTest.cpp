// The countdown of a timed level: a second at a time, the hurry-up at ten seconds left,
// the end of the level by the clock, won or lost, and how the badge shows the time.
#include <string>
#include <utility>

#include "play/level/SafeField.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

class TimerCountdownTest : public LevelDialogsTest {
 protected:
  // Runs one frame after adding the countdown, so that it has started when the caller gets it. The
  // winOrLose flag decides how running out ends the level.
  TimerCountdown& Countdown(int seconds, bool winOrLose) {
    TimerCountdown& countdown = AddLevelCountdown(scene, seconds, winOrLose);
    Step();
    return countdown;
  }
  // Counts over the whole audio log, so the result is the total since the test began, not the
  // sounds of the last run.
  int TimerSounds() const {
    int n = 0;
    for (const auto& e : audio.Events())
      if (e.kind == engine::AudioEvent::Kind::ONE_SHOT && e.clip == "timer") ++n;
    return n;
  }
};

TEST_F(TimerCountdownTest, CountsDownASecondAtATime) {
  TimerCountdown& countdown = Countdown(30, false);
  EXPECT_EQ(TimerCountdown::instance.Get(), &countdown);
  // Stopping halfway between two ticks keeps frame rounding out of the result: 1.5 seconds take 30
  // to 29, and 4.5 seconds in all take it to 26.
  Run(1.5f);
  EXPECT_EQ(countdown.timed, 29);
  EXPECT_EQ(countdown.timerCountdown->text, "0:29");
  Run(3);
  EXPECT_EQ(countdown.timerCountdown->text, "0:26");
}

// Minutes are not turned into hours, seconds are padded to two digits, and times below zero show
// as zero: 67 is 1 * 60 + 7, shown as "1:07".
TEST(TimerCountdownClockTest, ShowsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{67, "1:07"}, {60, "1:00"}, {59, "0:59"}, {9, "0:09"},
                                               {0, "0:00"}, {-3, "0:00"}, {600, "10:00"}, {3600, "60:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(TimerCountdown::Clock(seconds), shown) << seconds;
}

TEST_F(TimerCountdownTest, TheBadgeSitsInTheHeaderAndHidesWhenTheTimeIsUp) {
  TimerCountdown& countdown = Countdown(2, false);
  // The badge is the parent of the text, so hiding it takes the whole badge away and not just the
  // number.
  engine::GameObject& badge = *countdown.timerCountdown->Object().Parent();
  ASSERT_NE(badge.Parent(), nullptr);
  EXPECT_EQ(badge.Parent()->Name(), SafeField::HEADER);
  EXPECT_EQ(countdown.timerCountdown->text, "0:02");
  Run(3);
  EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(TimerCountdownTest, TheHurryUpShowsForTheOneSecondAtTenLeftWithTheTimerSound) {
  TimerCountdown& countdown = Countdown(12, false);
  engine::GameObject& warning = countdown.hurryUp->Object();
  EXPECT_FALSE(warning.ActiveSelf());
  // Remembered to show that the warning moves upwards while it is visible.
  const float before = warning.LocalPosition().y;
  Run(1.5f);  // 11 left
  EXPECT_FALSE(warning.ActiveSelf());
  Run(1);  // 10 left
  EXPECT_TRUE(warning.ActiveSelf());
  EXPECT_EQ(TimerSounds(), 1);
  EXPECT_GT(warning.LocalPosition().y, before);
  Run(1);  // 9 left
  EXPECT_FALSE(warning.ActiveSelf());
  EXPECT_EQ(TimerSounds(), 1);
}

// With winOrLose true the clock reports a completed path, CLOCK_PATH, and leaves the ending to the
// level; with false it completes the level itself with the reason "time". Neither may happen at
// 2.5 of the 3 seconds.
TEST_F(TimerCountdownTest, RunningOutEndsTheLevelAsTheLevelSays) {
  struct Case {
    bool winOrLose;
    int pathsReported, completes;
  };
  for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
    SCOPED_TRACE(c.winOrLose);
    level = FakeLevel{};
    TimerCountdown& countdown = Countdown(3, c.winOrLose);
    Run(2.5f);
    EXPECT_TRUE(level.completedPaths.empty());
    EXPECT_EQ(level.completes, 0);
    Run(1);
    EXPECT_EQ(static_cast<int>(level.completedPaths.size()), c.pathsReported);
    // In the other case the list is empty, so its first entry may not be read.
    if (c.pathsReported) {
      EXPECT_EQ(level.completedPaths[0], TimerCountdown::CLOCK_PATH);
    }
    EXPECT_EQ(level.completes, c.completes);
    if (c.completes) {
      EXPECT_EQ(level.endReasons, std::vector<std::string>{"time"});
    }
    EXPECT_FALSE(countdown.timerCountdown->Object().ActiveSelf());
    // It ends the level once.
    Run(3);
    EXPECT_EQ(static_cast<int>(level.completedPaths.size()), c.pathsReported);
    EXPECT_EQ(level.completes, c.completes);
    // Removed so that the next pass has a single countdown running.
    scene.Destroy(countdown.Object());
    Step();
  }
}

// The one frame inside Countdown is all that runs here, so the level must end without waiting for
// a first second.
TEST_F(TimerCountdownTest, NoTimeLeftAtTheStartEndsTheLevelAtOnce) {
  Countdown(0, false);
  EXPECT_EQ(level.completes, 1);
}

TEST_F(TimerCountdownTest, APausedLevelKeepsItsTime) {
  TimerCountdown& countdown = Countdown(20, false);
  Run(2.1f);
  ASSERT_EQ(countdown.timed, 18);
  GameState::pauseGame = true;
  Run(5);
  EXPECT_EQ(countdown.timed, 18);
  GameState::pauseGame = false;
  Run(1.05f);
  EXPECT_EQ(countdown.timed, 17);
}

TEST_F(TimerCountdownTest, ALevelThatEndedAnotherWayStopsTheCountdown) {
  TimerCountdown& countdown = Countdown(12, true);
  Run(1.5f);
  level.completed = true;
  Run(15);
  // The level ended with 11 left; one more tick is tolerated, but the silent timer shows that the
  // hurry-up did not start.
  EXPECT_GE(countdown.timed, 10);
  EXPECT_TRUE(level.completedPaths.empty());
  EXPECT_EQ(TimerSounds(), 0);
}

// Once every path is cleared the level is won; its bonus parade must not be cut short by
// a clock that would lose it.
TEST_F(TimerCountdownTest, AWonLevelStopsTheCountdownBeforeItCanEndTheLevel) {
  TimerCountdown& countdown = Countdown(3, false);
  Run(1.5f);
  level.won = true;
  Run(5);
  // Two seconds were left when the level was won, so at most one more tick is allowed and zero is
  // not reached.
  EXPECT_GE(countdown.timed, 1);
  EXPECT_EQ(level.completes, 0);
  EXPECT_TRUE(level.endReasons.empty());
}

// After 1.5 seconds 1 is left; five more make 6, and two further ticks leave 4. Without the
// addition the level would have ended at the second tick.
TEST_F(TimerCountdownTest, ATimePickupLengthensIt) {
  TimerCountdown& countdown = Countdown(2, false);
  Run(1.5f);
  countdown.timed += 5;
  Run(2);
  EXPECT_EQ(level.completes, 0);
  EXPECT_EQ(countdown.timed, 4);
}

}  // namespace
}  // namespace leveltest
