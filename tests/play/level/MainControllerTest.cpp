/*
 * Drives MainController through the real play scene, from the level's start to its end, and checks
 * both its state and the events it traces. Play builds a level and the first Step loads and starts
 * it, so tests subscribe or set state before that Step and read the results after it. Some tests
 * let the chains roll by themselves, while others call the controller's handlers directly to fix
 * the order and the timing. Several flags here, such as overnomore and the pause flags, are static
 * and outlive a scene, so a test that depends on one sets it before Play.
 */
#include "kit/dialogs/DialogController.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/GuideController.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// Two parallel paths fed by a single attack: each path gets its own wave of the three balls.
const char* const TWO_PATHS = R"({
  "numPaths": 2, "speed": 0.6,
  "paths": [[[-1, 3], [-1, -3]], [[1, 3], [1, -3]]],
  "attacks": [{"listBalls": "1 2 3"}]
})";

TEST_F(PlayTest, LevelStartMakesOneChainPerPathAndResetsThePlayState) {
  // These static flags are set wrong on purpose. Left at their defaults, the checks below would
  // pass even if the start reset nothing.
  GameState::BeginFlying();
  GameState::pauseGame = true;
  SphereController::isPausing = true;
  MainController& level = Play(TWO_PATHS, 3);
  Step();
  ASSERT_TRUE(level.loadError.empty()) << level.loadError;
  ASSERT_EQ(level.sphereControllers.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(level.sphereControllers[i]->index, i);
  // The static instance points at the chain made last, so with two paths it is the chain of path
  // 1.
  EXPECT_EQ(SphereController::instance.Get(), level.sphereControllers[1].Get());
  EXPECT_EQ(level.numPaths, 2);
  EXPECT_TRUE(GameState::IsNormal());
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_FALSE(SphereController::isPausing);
  EXPECT_EQ(level.status, MainController::Status::Playing);

  const auto start = Events("level_start");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0]["level"], 3);
  EXPECT_EQ(start[0]["name"], "Level_3");
  EXPECT_EQ(start[0]["paths"], 2);

  // On their first frame the chains set the level up: one backdrop and one path holder.
  Step();
  EXPECT_EQ(scene->FindGameObjectsWithTag("Paths").size(), 1u);
  EXPECT_FLOAT_EQ(level.sphereControllers[0]->defaultSpeed, 0.6f);
}

TEST_F(PlayTest, ALevelThatFailsToLoadDoesNotStartAndSaysWhy) {
  MainController& level = Play(R"({"paths": [[[0, 0]]]})");
  std::string heard;
  // Subscribed before the first Step, since loading happens in that frame and a later handler
  // would miss the message.
  level.onLoadFailed.Subscribe(level, [&](const std::string& message) { heard = message; });
  Step(30);
  EXPECT_NE(level.loadError.find("Level_1.json: paths[0]: has 1 node(s)"), std::string::npos) << level.loadError;
  EXPECT_EQ(heard, level.loadError);
  EXPECT_TRUE(level.sphereControllers.empty());
  // A failed load leaves the status at Playing, so the status alone does not tell that the level
  // never started; loadError does.
  EXPECT_EQ(level.status, MainController::Status::Playing);
  ASSERT_EQ(Events("level_error").size(), 1u);
}

// Level 1's lesson: the chain rushes in and then stands still under the hand until the
// first shot; the hand on the cannon that follows holds nothing. Level 3 holds nothing.
TEST_F(PlayTest, OnLevelOneTheChainHoldsStillUntilTheFirstShot) {
  struct Case {
    int level;
    bool held;
  };
  for (const Case c : {Case{1, true}, Case{3, false}}) {
    MainController& level = Play(LONG_LEVEL, c.level);
    Step();
    SphereController& chain = *level.sphereControllers[0];
    // Waits until the rush in is over and half a second more, so that any movement measured next
    // is the chain's normal roll.
    ASSERT_TRUE(StepUntil([&] { return !chain.spheres.empty() && engine::Time::time > chain.endSlowDownTime + 0.5; }, 20));
    const Sphere& lead = *chain.spheres.front();
    // A copy of the position, compared exactly after 120 frames (2 s): a held chain must not creep
    // at all.
    const glm::vec3 before = lead.Object().Position();
    Step(120);
    EXPECT_EQ(lead.Object().Position() == before, c.held) << c.level;
    GuideController& tips = *GuideController::instance;
    EXPECT_EQ(tips.IsShowing(Guide::Type::TapToShoot), c.held) << c.level;
    if (!c.held) continue;

    // The handler is called directly, so no ball flies and nothing can hit the chain. What moves
    // the lead ball afterwards is the released hold alone.
    level.OnCannonShoot(SphereKind::Sphere1, {0, 0, 0});
    Step();
    EXPECT_FALSE(tips.IsShowing(Guide::Type::TapToShoot));
    EXPECT_TRUE(tips.IsShowing(Guide::Type::SwitchBalls));
    Step(60);
    EXPECT_NE(lead.Object().Position(), before) << "the first shot lets it run";
    // Unlike the shot, the touch is checked with no Step after it: the tip must go within the call
    // itself.
    level.OnCannonTouched();
    EXPECT_FALSE(tips.IsShowing(Guide::Type::SwitchBalls));
  }
}

// A lost result hears how far the bar got, so its words can fit the score.
TEST_F(PlayTest, ALostResultIsToldTheStarsTheBarReached) {
  MainController& level = Play(R"({"score": 1000, "paths": [[[0, 8], [0, -8]]], "attacks": [{"listBalls": "1 2 3 4"}]})", 3);
  Step();
  // 700 of 1000 fills 0.7 of the bar. The level gives no targets of its own, and by the default
  // ones that is two stars.
  level.AddScore(700);
  level.OnComplete("hole");
  Step();
  // The cast gives null when the current dialog is of another type, so the assert below also
  // proves which dialog opened.
  auto* result = dynamic_cast<CompleteDialog*>(DialogController::instance->current.Get());
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isWin);
  EXPECT_EQ(result->numStars, 2);
  EXPECT_EQ(result->score, 700);
}

TEST_F(PlayTest, TheFifthBallOpensTheOfferAndTheEighthEndsTheLevelOnceItHasSettled) {
  MainController& level = Play(SHORT_LEVEL);
  // The first level's hand on the chain, answered as a shot answers it: the chain runs on.
  Step();
  // Without this the chain would stand still for the lesson and no ball would reach the hole.
  GuideController::instance->Done(Guide::Type::TapToShoot);
  int ends = 0;
  level.onLevelEnd.Subscribe(level, [&] { ++ends; });
  ASSERT_TRUE(StepUntil([&] { return level.numBallFallHoles >= 5; }, 30));
  EXPECT_EQ(Events("continue_offer").size(), 1u);
  EXPECT_EQ(level.status, MainController::Status::Playing);
  // The offer's dialog holds the game; closed, the chains roll on to the hole.
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::PromoteQuit));
  Step(60);
  DialogController::instance->CloseCurrentDialog();
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 30));
  EXPECT_EQ(level.numBallFallHoles, 8);
  EXPECT_FALSE(level.isWin);
  EXPECT_EQ(level.endReason, "hole");
  // The eighth ball can end the level only while overnomore is not 0, so a 0 here means that the
  // ending has set it back.
  EXPECT_EQ(MainController::overnomore, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Sounds("Fail"), 1);

  const auto holes = Events("ball_in_hole");
  ASSERT_EQ(holes.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(holes[i]["count"], i + 1);
    EXPECT_EQ(holes[i]["path"], 0);
  }
  EXPECT_EQ(holes[0]["kind"], "Sphere1");
  const auto end = Events("level_end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["won"], false);
  EXPECT_EQ(end[0]["reason"], "hole");

  // The last two balls change nothing more.
  ASSERT_TRUE(StepUntil([&] { return level.numBallFallHoles == 10; }, 30));
  EXPECT_EQ(Events("level_end").size(), 1u);
}

TEST_F(PlayTest, HoleCountingFollowsTheOfferRules) {
  MainController& level = Play(SHORT_LEVEL);
  Step();
  Sphere ball;  // stands for any counted ball
  // The calls come straight after one another, so no game time passes between them and the 2 s
  // after the offer cannot run out by accident.
  for (int i = 0; i < 4; ++i) level.IncreaseFallingHole(ball);
  EXPECT_TRUE(Events("continue_offer").empty());
  level.IncreaseFallingHole(ball);
  EXPECT_EQ(Events("continue_offer").size(), 1u);
  // An eighth ball within 2 s of the offer ends nothing while overnomore is still 0.
  level.IncreaseFallingHole(ball);
  level.IncreaseFallingHole(ball);
  level.IncreaseFallingHole(ball);
  EXPECT_EQ(level.status, MainController::Status::Playing);
  // 120 frames make up the 2 s, and one more carries the clock past them.
  Step(2 * 60 + 1);
  EXPECT_EQ(MainController::overnomore, 1);
  // This is the ninth ball. The end is tested at a count of exactly eight, so a level that let the
  // eighth pass is not ended by a later one, even with overnomore at 1.
  level.IncreaseFallingHole(ball);
  EXPECT_EQ(level.status, MainController::Status::Playing) << "only the eighth ball counts";
}

TEST_F(PlayTest, AnEarlierOfferLetsTheEighthBallEndAtOnce) {
  // Set before Play, which shows that a level's start leaves the value as it is. The eighth ball
  // then ends the level with no wait after the fifth.
  MainController::overnomore = 1;
  MainController& level = Play(SHORT_LEVEL);
  Step();
  Sphere ball;
  for (int i = 0; i < 8; ++i) level.IncreaseFallingHole(ball);
  EXPECT_EQ(level.status, MainController::Status::Completed);
}

TEST_F(PlayTest, NoOfferOnceTheLevelIsWon) {
  MainController& level = Play(SHORT_LEVEL);
  Step();
  // Set by hand before the fifth ball, the one that would otherwise open the offer.
  level.isWin = true;
  Sphere ball;
  for (int i = 0; i < 5; ++i) level.IncreaseFallingHole(ball);
  EXPECT_TRUE(Events("continue_offer").empty());
}

TEST_F(PlayTest, TheLastClearedPathWinsOnceTheBonusParadeIsOver) {
  MainController& level = Play(TWO_PATHS);
  Step();
  // The latest time asked for is kept: after +2 and then +1 the level still ends at +2.
  level.SetCompleteTime(engine::Time::time + 2);
  level.SetCompleteTime(engine::Time::time + 1);  // never earlier
  level.OnCompletePath(0);
  EXPECT_FALSE(level.isWin);
  level.OnCompletePath(1);
  EXPECT_TRUE(level.isWin);
  EXPECT_EQ(level.status, MainController::Status::Playing);
  // 119 frames are about 1.98 s, just short of the end time; the two after them reach 2.02 s. The
  // win is known at once, but the status waits for the time.
  Step(119);
  EXPECT_EQ(level.status, MainController::Status::Playing);
  Step(2);
  EXPECT_EQ(level.status, MainController::Status::Completed);
  EXPECT_EQ(level.endReason, "cleared");
  EXPECT_EQ(Sounds("Win"), 1);
  EXPECT_EQ(Events("path_cleared").size(), 2u);
  level.OnComplete("other");
  EXPECT_EQ(Events("level_end").size(), 1u) << "a level ends once";
}

TEST_F(PlayTest, ALevelOfFewBallsIsWonWhenItsPathEmpties) {
  // Three balls can reach neither the five that open the offer nor the eight that lose the level,
  // so an emptied path has to be a win.
  MainController& level = Play(R"({"paths": [[[0, 2], [0, -2]]], "attacks": [{"listBalls": "1 2 3"}]})");
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 40));
  EXPECT_TRUE(level.isWin);
  EXPECT_GE(level.score, 1000) << "the end-of-path bonuses";
  EXPECT_EQ(Events("path_cleared").size(), 1u);
  EXPECT_FALSE(Events("bonus").empty());
}

TEST_F(PlayTest, WavesAreTraced) {
  MainController& level = Play(TWO_PATHS);
  // The paths do not start together: the second wave comes more than 3.9 after the first, so the
  // wait has to cover both.
  ASSERT_TRUE(StepUntil([&] { return Events("wave_start").size() == 2; }, 15));
  (void)level;
  const auto waves = Events("wave_start");
  EXPECT_EQ(waves[0]["path"], 0);
  EXPECT_EQ(waves[1]["path"], 1);
  EXPECT_EQ(waves[0]["balls"], 3);
  EXPECT_GT(waves[1]["t"].get<double>(), waves[0]["t"].get<double>() + 3.9);
  EXPECT_GT(Sounds("banhra"), 0) << "a wave's front plays its entry sound";
}

}  // namespace
}  // namespace playtest
