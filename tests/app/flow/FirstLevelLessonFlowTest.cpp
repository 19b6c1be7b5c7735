// The first level's lesson in the window build, as a new player meets it: the chain rolls
// in and stands still under a hand that says "Tap to shoot"; a tap on the field fires and
// lets it run; a hand on the cannon says "Tap the cannon to swap" until a tap there swaps.
// Then the game is closed and started again on the same saved game: level 1 plays with no
// lesson and nothing holds its chain. Pictures of both steps are written
// (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "chain/SphereController.h"
#include "engine/core/Random.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/FirstLevelLesson.h"
#include "play/dialogs/GuideController.h"
#include "play/level/MainController.h"
#include "shooter/BallShooter.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

class FirstLevelLessonFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(CHAINBURST_SOURCE_DIR "/assets/levels/Level_1.json");
    flowtest::FillLevels(levels.Path(), std::string(std::istreambuf_iterator<char>(in), {}), 2);
    folder = flowtest::ShotFolder(shots.Path());
  }

  flowtest::GameWindow Launch() {
    engine::Random::Seed(7);
    return flowtest::GameWindow(data.Path(), {720, 1280}, levels.Path(),
                                [](app::GameContext& context) { context.startLevel = 1; });
  }
  static SphereController& Chain() { return *MainController::instance->sphereControllers.at(0); }
  static glm::vec2 Lead() { return glm::vec2(Chain().spheres.front()->Object().Position()); }
  static bool Showing(Guide::Type type) {
    return GuideController::instance && GuideController::instance->IsShowing(type);
  }
  // The hand of that step is on the screen (it waits for something to point at).
  static bool HandShown(Guide::Type type) {
    const GuideController* tips = GuideController::instance.Get();
    const Guide* guide = tips ? tips->Placed(type) : nullptr;
    const engine::GameObject* hand = guide && guide->content ? guide->content->FindChild("Hand") : nullptr;
    return Showing(type) && hand && hand->ActiveInHierarchy();
  }
  static bool RolledIn() {
    return MainController::instance && !MainController::instance->sphereControllers.empty() &&
           !Chain().spheres.empty() && engine::Time::time > Chain().endSlowDownTime + 0.5;
  }
  void Picture(flowtest::GameWindow& game, const std::string& name) { EXPECT_TRUE(game.SettledShot(folder / name)) << name; }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
  std::filesystem::path folder;
};

TEST_F(FirstLevelLessonFlowTest, LevelOneTeachesShootingThenSwappingOnceAndNeverAfterARestart) {
  {
    flowtest::GameWindow game = Launch();
    ASSERT_TRUE(game.RunUntil([] { return MainController::instance != nullptr; }, 240));
    EXPECT_TRUE(game.RunUntil([] { return Showing(Guide::Type::TapToShoot); }, 5));

    // Step one: the chain has rolled in and stands still under the hand, as long as it takes.
    ASSERT_TRUE(game.RunUntil([] { return RolledIn() && HandShown(Guide::Type::TapToShoot); }, 60 * 20));
    const glm::vec2 held = Lead();
    game.Step(180);
    EXPECT_EQ(Lead(), held) << "the chain waits for the first shot";
    EXPECT_TRUE(HandShown(Guide::Type::TapToShoot));
    Picture(game, "lesson_shoot.png");

    const double before = MainController::instance->lastShootTime;
    game.TapWorld(held);
    EXPECT_GT(MainController::instance->lastShootTime, before) << "the tap fired";
    EXPECT_FALSE(Showing(Guide::Type::TapToShoot));
    EXPECT_TRUE(Nimbrel::Utils::IsGuideDone("TapToShoot"));

    // Step two: the hand on the cannon, with the chain running again.
    ASSERT_TRUE(game.RunUntil([] { return HandShown(Guide::Type::SwitchBalls); }, 60));
    game.Step(120);
    EXPECT_NE(Lead(), held) << "the shot let the chain run";
    EXPECT_TRUE(HandShown(Guide::Type::SwitchBalls)) << "it waits for the swap";
    Picture(game, "lesson_swap.png");
    // A dialog over the level hides the hand; closed, the hand is back.
    game.PressBack();
    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::Pause); }, 60));
    game.Step(2);
    EXPECT_FALSE(HandShown(Guide::Type::SwitchBalls));
    EXPECT_TRUE(Showing(Guide::Type::SwitchBalls));
    game.PressBack();
    EXPECT_TRUE(game.RunUntil([] { return HandShown(Guide::Type::SwitchBalls); }, 60));
    ASSERT_TRUE(game.RunUntil([] { return BallShooter::instance->Current() && BallShooter::instance->Next(); }, 120));
    const SphereKind loaded = BallShooter::instance->Current()->type, next = BallShooter::instance->Next()->type;
    game.TapWorld(glm::vec2(BallShooter::instance->Pivot().Position()));
    game.Step(30);
    EXPECT_FALSE(Showing(Guide::Type::SwitchBalls));
    EXPECT_TRUE(FirstLevelLesson::IsDone());
    ASSERT_TRUE(BallShooter::instance->Current() && BallShooter::instance->Next());
    EXPECT_EQ(BallShooter::instance->Current()->type, next) << "the tap swapped";
    EXPECT_EQ(BallShooter::instance->Next()->type, loaded);
  }

  // The same player starts the game again: no lesson, and the chain rolls on untouched.
  flowtest::GameWindow game = Launch();
  ASSERT_TRUE(game.RunUntil([] { return RolledIn(); }, 60 * 20));
  const glm::vec2 first = Lead();
  bool lessonShown = false;
  for (int i = 0; i < 120; ++i) {
    game.Step();
    lessonShown = lessonShown || Showing(Guide::Type::TapToShoot) || Showing(Guide::Type::SwitchBalls);
  }
  EXPECT_FALSE(lessonShown);
  EXPECT_NE(Lead(), first) << "nothing holds the chain";
  EXPECT_FALSE(GuideController::instance->IsHoldingChains());
}

}  // namespace
