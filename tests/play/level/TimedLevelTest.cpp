// Timed levels in the real play scene: the countdown and the time pickups come only with
// a level's timer, running out wins or loses as the level says, and a pickup a shot takes
// gives the countdown more time.
#include "chain/Sphere.h"
#include "kit/scenes/Tags.h"
#include "play/hud/TimerCountdown.h"
#include "play/items/HienTimerBall.h"
#include "play/items/TimePickup.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// A path long enough that no ball reaches the hole in the time these tests run.
const char* const LONG_PATH = R"([[0, 60], [0, -60]])";

// Builds the JSON of a one-attack level with eight balls. The timer and paths are pasted in as raw
// JSON, and numPaths has to agree with the number of paths given. The defaults make "paths": [[[0,
// 60], [0, -60]]], one path of two points. An empty timer leaves the key out altogether, which is
// what makes a level untimed.
std::string Level(const std::string& timer, const std::string& paths = std::string("[") + LONG_PATH + "]",
                  int numPaths = 1) {
  std::string json = R"({"numPaths": )" + std::to_string(numPaths) + R"(, "paths": )" + paths + R"(, "attacks": [{"listBalls": "1 2 3 4 5 1 2 3"}])";
  if (!timer.empty()) json += R"(, "timer": )" + timer;
  return json + "}";
}

// Null when the level has no timer, so a test may follow the pointer only in a timed level.
TimerCountdown* Countdown() { return TimerCountdown::instance.Get(); }

// One kind of level: its timer JSON, and whether the countdown and the pickup spawner should
// exist. The name ends up in the test's name, so it may hold only letters, digits and underscores.
struct ShownCase {
  const char* name;
  std::string timer;
  bool countdown;
  bool pickups;
};

class TimedLevelShownTest : public PlayTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(TimedLevelShownTest, TheCountdownAndThePickupsComeOnlyWithTheLevelsTimer) {
  const ShownCase& c = GetParam();
  Play(Level(c.timer));
  Step();
  // Asserted rather than expected, because the checks below follow these pointers whenever the
  // case says they exist.
  ASSERT_EQ(Countdown() != nullptr, c.countdown);
  const auto* spawner = scene->FindObjectOfType<HienTimerBall>();
  ASSERT_EQ(spawner != nullptr, c.pickups);
  if (c.countdown) {
    EXPECT_EQ(Countdown()->timed, 45);
    EXPECT_TRUE(Countdown()->Object().ActiveInHierarchy()) << "it is on screen";
  }
  if (c.pickups) {
    EXPECT_EQ(spawner->time, 5.0f);
    // A pickup's two numbers become x and y with z at 0, so [1, 2] is the point (1, 2, 0), and the
    // order of the file is kept.
    EXPECT_EQ(spawner->point, (std::vector<glm::vec3>{{1, 2, 0}, {-1, 0.5f, 0}}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TimedLevelShownTest,
    ::testing::Values(ShownCase{"Untimed", "", false, false},
                      ShownCase{"TimedWithoutPickups", R"({"seconds": 45})", true, false},
                      ShownCase{"TimedWithPickups", R"({"seconds": 45, "pickupEvery": 5, "pickups": [[1, 2], [-1, 0.5]]})",
                                true, true}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return info.param.name; });

TEST_F(PlayTest, RunningOutOfTimeLosesALevelThatIsNotWonByTheClock) {
  MainController& level = Play(Level(R"({"seconds": 3})"));
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 5));
  // The tolerance of 0.05 seconds is about three frames at 60 a second.
  EXPECT_NEAR(engine::Time::time, 3.0, 0.05) << "the countdown ends it";
  EXPECT_FALSE(level.isWin);
  EXPECT_EQ(level.endReason, "time");
  const auto ends = Events("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["reason"], "time");
  EXPECT_EQ(ends[0]["won"], false);
  // A loss by the clock reports no path as cleared, unlike a win by the clock.
  EXPECT_TRUE(Events("path_cleared").empty());
  EXPECT_FALSE(Countdown()->Object().ActiveSelf()) << "the countdown hides once it has ended the level";
}

TEST_F(PlayTest, RunningOutOfTimeWinsAOnePathLevelWonByTheClock) {
  MainController& level = Play(Level(R"({"seconds": 3, "winOnTimeout": true})"));
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 5));
  EXPECT_TRUE(level.isWin);
  // A win by the clock ends as "cleared", not "time": the clock counts as a completed path and
  // reports itself under CLOCK_PATH where a real path would give its index.
  EXPECT_EQ(level.endReason, "cleared");
  const auto cleared = Events("path_cleared");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0]["path"], TimerCountdown::CLOCK_PATH);
}

// Path 0 is short: its balls roll into the hole and it is cleared early; path 1 is long
// and still rolling when the clock runs out.
const std::string SHORT_AND_LONG_PATHS = std::string(R"([[[0, 2], [0, -2]], )") + LONG_PATH + "]";
// Written out by hand because Level() always lists eight balls; three are enough here for the
// short path to be over well before the 40 seconds are.
const std::string FEW_BALLS_TWO_PATHS =
    R"({"numPaths": 2, "paths": )" + SHORT_AND_LONG_PATHS + R"(, "attacks": [{"listBalls": "1 2 3"}], "timer": {"seconds": 40, "winOnTimeout": true}})";

TEST_F(PlayTest, ATwoPathLevelWonByTheClockWinsWhenOnePathIsClearedAndTimeRunsOut) {
  MainController& level = Play(FEW_BALLS_TWO_PATHS);
  // The limit of 39 seconds stays under the 40-second timer, so the first completed path cannot be
  // the clock's.
  ASSERT_TRUE(StepUntil([&] { return level.numCompletePaths == 1; }, 39)) << "path 0 is cleared before the clock";
  EXPECT_EQ(level.status, MainController::Status::Playing) << "one path of two is not yet a win";
  // Waits only for what is left up to 41 seconds of play, one past the timer: if path 0 went at 10
  // seconds, this waits at most 31.
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 41 - engine::Time::time));
  EXPECT_TRUE(level.isWin);
  EXPECT_EQ(level.endReason, "cleared");
  const auto cleared = Events("path_cleared");
  ASSERT_EQ(cleared.size(), 2u);
  EXPECT_EQ(cleared[0]["path"], 0);
  EXPECT_EQ(cleared[1]["path"], TimerCountdown::CLOCK_PATH);
  EXPECT_GE(engine::Time::time, 40.0) << "won by the clock, not by the second path";
}

TEST_F(PlayTest, ATwoPathLevelWonByTheClockIsNotWonWhenTimeRunsOutWithNoPathCleared) {
  MainController& level = Play(Level(R"({"seconds": 3, "winOnTimeout": true})",
                                     std::string("[") + LONG_PATH + ", " + LONG_PATH + "]", 2));
  // A condition that is never true makes this run the full 4 seconds, one past the timer, so a
  // wrongly ended level would have time to show.
  StepUntil([] { return false; }, 4);
  // The clock adds one completed path and the level needs two, so 1 of 2 leaves it playing.
  EXPECT_EQ(level.numCompletePaths, 1) << "the clock counts as one path";
  EXPECT_EQ(level.status, MainController::Status::Playing);
  EXPECT_TRUE(Events("level_end").empty());
}

class TimePickupTest : public PlayTest {
 protected:
  // A timed level whose pickups appear every second at one place.
  MainController& PlayWithPickups() {
    return Play(Level(R"({"seconds": 30, "pickupEvery": 1, "pickups": [[0.5, 1]]})"));
  }
  // The first pickup standing in the scene, or null while none has appeared, so the tests wait for
  // it before using it.
  engine::GameObject* FirstPickup() {
    const auto pickups = scene->FindGameObjectsWithTag(Tags::TIME_PICKUP);
    return pickups.empty() ? nullptr : pickups.front();
  }
};

TEST_F(TimePickupTest, AShotThatTakesAPickupGivesTheCountdownOneToFourSeconds) {
  PlayWithPickups();
  // The first pickup is due after 1 second; the other 0.2 is slack.
  ASSERT_TRUE(StepUntil([&] { return FirstPickup() != nullptr; }, 1.2));
  engine::GameObject& pickup = *FirstPickup();
  EXPECT_EQ(pickup.Position(), glm::vec3(0.5f, 1, 0));
  ASSERT_NE(pickup.GetComponent<TimePickup>(), nullptr);
  // Nothing steps the scene from here until the gain is read, so the countdown cannot tick in
  // between and the difference is the pickup's gift alone.
  const int before = Countdown()->timed;

  Sphere* shot = SphereController::Spawn(*scene, SphereKind::Sphere1);
  shot->status = Sphere::Status::Preparing;
  shot->Fly();
  // The contact is handed over directly, so the result does not hang on the shot's aim or on the
  // collision search.
  shot->OnContactEnter(pickup);
  const int gained = Countdown()->timed - before;
  EXPECT_GE(gained, 1);
  EXPECT_LE(gained, 4);
  EXPECT_TRUE(pickup.IsDestroyed()) << "the pickup is taken";
  EXPECT_EQ(shot->status, Sphere::Status::Destroyed) << "the shot is spent on it";
  const auto bonuses = Events("time_bonus");
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0]["seconds"], gained);
}

TEST_F(TimePickupTest, APickupNobodyTakesGoesAfterItsLife) {
  PlayWithPickups();
  ASSERT_TRUE(StepUntil([&] { return FirstPickup() != nullptr; }, 1.2));
  // A Ref turns false once its object is gone, where a plain pointer would be left dangling. It
  // also follows this one pickup, while asking FirstPickup() again could find a later one at the
  // same place.
  const engine::Ref<engine::GameObject> pickup = FirstPickup();
  const double appeared = engine::Time::time;
  // Stops 0.1 seconds short of the pickup's life; the 0.2 seconds waited next then reach 0.1 past
  // it, so going too early and going too late both fail.
  StepUntil([] { return false; }, TimePickup::LIFE - 0.1);
  EXPECT_TRUE(pickup) << "still there just before its life is over";
  StepUntil([&] { return !pickup; }, 0.2);
  EXPECT_FALSE(pickup);
  EXPECT_NEAR(engine::Time::time - appeared, TimePickup::LIFE, 0.05);
}

}  // namespace
}  // namespace playtest
