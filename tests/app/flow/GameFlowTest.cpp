// The game as a new player meets it, in the window build, across two launches that share
// one data folder: the home screen, play, level 1 on the map, the level won (by the
// built-in player, on a level 1 made for this test that one good shot clears), the
// result, back to the map with level 2 open and level 1's stars; then the game closed and
// started again, and the same found. Pictures of the home screen and the map are written
// (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ui/Button.h"
#include "kit/dialogs/DialogController.h"
#include "kit/store/LevelController.h"
#include "kit/store/LevelFiles.h"
#include "kit/widgets/CButton.h"
#include "play/level/MainController.h"
#include "screens/map/LevelButton.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

// One path across the field, one colour, a few balls: the first shot that touches the
// chain clears it, and its points are far beyond the level's score bar.
constexpr const char* TRIVIAL_LEVEL = R"({
  "speed": 0.4,
  "colorball": 1,
  "score": 100,
  "backdrop": "meadow",
  "cannonPosition": [0, -2.2],
  "paths": [[[-6.0, 1.0], [-3.0, 1.0], [0.0, 1.0], [1.0, 1.0]]],
  "attacks": [{"listBalls": "1 1 1 1"}]
})";

class GameFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game's own levels 2 to 10 after the test's level 1.
    flowtest::FillLevels(levels.Path(), TRIVIAL_LEVEL, 10);
    folder = flowtest::ShotFolder(shots.Path());
  }

  static LevelButton& Button(flowtest::GameWindow& game, int level) {
    engine::GameObject* object = game.Find("Level_" + std::to_string(level));
    if (!object || !object->GetComponent<LevelButton>()) throw std::runtime_error("no button for that level");
    return *object->GetComponent<LevelButton>();
  }
  static bool Open(const LevelButton& button) { return button.GetComponent<CButton>()->IsActive(); }
  static int StarsShown(const LevelButton& button) {
    if (!button.stars->ActiveSelf()) return 0;
    return int(button.star1->ActiveSelf()) + int(button.star2->ActiveSelf()) + int(button.star3->ActiveSelf());
  }
  static bool ShowingResult() {
    const DialogController* dialogs = DialogController::instance.Get();
    return dialogs && dialogs->IsDialogShowing(DialogType::Complete);
  }

  // From the home screen to the map by the play button.
  static void HomeToMap(flowtest::GameWindow& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("Play") != nullptr; }, 60));
    game.Step(20);
    game.Tap(*game.Find("Play"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(40);
  }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
  std::filesystem::path folder;
};

TEST_F(GameFlowTest, WinLevelOneThenFindTheProgressAgainAfterARestart) {
  int stars = 0;
  {
    flowtest::GameWindow game(data.Path(), {720, 1280}, levels.Path());
    game.Step(30);
    ASSERT_EQ(game.Scene(), SceneLoader::HOME_SCENE);
    EXPECT_TRUE(game.Shot(folder / "flow_home_first.png"));
    HomeToMap(game);
    ASSERT_TRUE(Button(game, 1).Marker()) << "a new player's marker stands on level 1";
    ASSERT_FALSE(Open(Button(game, 2)));

    game.Tap(Button(game, 1).Object());
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::PLAY_SCENE; }, 120));
    EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
    game.bot.emplace(3);
    ASSERT_TRUE(game.RunUntil(ShowingResult, 60 * 90)) << "the level ends with its result";
    game.bot.reset();
    ASSERT_TRUE(MainController::instance && MainController::instance->isWin);
    stars = LevelController::GetNumStar(1, 0);
    EXPECT_GE(stars, 1);
    EXPECT_EQ(LevelController::GetUnlockLevel(), 2);

    game.Step(150);
    ASSERT_NE(game.Find("Continue"), nullptr) << "the won result leads on to the map";
    game.Tap(*game.Find("Continue"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(40);
    EXPECT_TRUE(Open(Button(game, 2)));
    EXPECT_TRUE(Button(game, 2).Marker());
    EXPECT_FALSE(Button(game, 1).Marker());
    EXPECT_EQ(StarsShown(Button(game, 1)), stars);
    EXPECT_FALSE(Open(Button(game, 3)));
    EXPECT_TRUE(game.Shot(folder / "flow_map_after_win.png"));
  }
  {
    flowtest::GameWindow game(data.Path(), {720, 1280}, levels.Path());
    game.Step(30);
    ASSERT_EQ(game.Scene(), SceneLoader::HOME_SCENE);
    EXPECT_TRUE(game.Shot(folder / "flow_home_again.png"));
    HomeToMap(game);
    EXPECT_TRUE(Open(Button(game, 2)));
    EXPECT_TRUE(Button(game, 2).Marker());
    EXPECT_EQ(StarsShown(Button(game, 1)), stars);
    EXPECT_FALSE(Open(Button(game, 3)));
    EXPECT_TRUE(game.Shot(folder / "flow_map_again.png"));
  }
}

TEST_F(GameFlowTest, TheBackKeyLeadsHomeAndThenAsksWhetherToQuit) {
  flowtest::GameWindow game(data.Path(), {720, 1280}, levels.Path());
  HomeToMap(game);
  game.PressBack();
  ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::HOME_SCENE; }, 120));
  game.Step(40);
  game.PressBack();
  game.Step(30);
  const DialogController* dialogs = DialogController::instance.Get();
  ASSERT_TRUE(dialogs && dialogs->IsDialogShowing(DialogType::QuitGame));
  EXPECT_FALSE(game.quitAsked);
  game.Tap(*game.Find("Yes"));
  EXPECT_TRUE(game.quitAsked);
}

TEST_F(GameFlowTest, TheMapHasOneButtonPerLevelFile) {
  flowtest::GameWindow game(data.Path(), {720, 1280}, levels.Path());
  HomeToMap(game);
  const engine::GameObject* holder = game.Find("LevelButtons");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Children().size(), 10u);
}

}  // namespace
