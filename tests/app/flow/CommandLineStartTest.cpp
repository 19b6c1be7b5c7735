// A level started from the command line (--level N, --level-file FILE) in the window build
// is the whole game started in its play scene: it plays with the player's settings (the
// colour-blind symbols), a lost level's Try Again plays it again, and Menu goes on to the
// map. A level that cannot be loaded tells the player why and goes back to the map,
// whether the message is dismissed by its button or the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/ui/UiText.h"
#include "kit/store/LevelController.h"
#include "kit/store/LevelFiles.h"
#include "looks/art/BallSprite.h"
#include "looks/menus/ColorBlindAid.h"
#include "play/level/MainController.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* BROKEN_LEVEL = R"({"paths": [[[0, 0]]], "attacks": [{"listBalls": "1 2 3"}]})";

class CommandLineStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    flowtest::FillLevels(levels.Path(), flowtest::FlowLevel(), 2);
    folder = flowtest::ShotFolder(shots.Path());
  }

  static MainController* Level() { return MainController::instance.Get(); }
  static bool Playing(flowtest::GameWindow& game, const MainController* other) {
    const MainController* level = Level();
    return game.Scene() == SceneLoader::PLAY_SCENE && level && level != other && !level->sphereControllers.empty();
  }
  // The share of the frame's pixels that are not near black.
  static float LitShare(flowtest::GameWindow& game) {
    const std::optional<engine::Image> frame = game.loop->DrawAndCapture();
    if (!frame) return 0;
    int lit = 0, all = 0;
    for (int y = 0; y < frame->Height(); y += 8)
      for (int x = 0; x < frame->Width(); x += 8, ++all) {
        const engine::Color c = frame->At(x, y);
        if (c.r + c.g + c.b > 0.15f) ++lit;
      }
    return all ? static_cast<float>(lit) / all : 0;
  }
  // Ends the level as lost (as the continue offer's Give Up does) and waits for the
  // result's buttons.
  static void Lose(flowtest::GameWindow& game) {
    ASSERT_NE(Level(), nullptr);
    Level()->EndLevel("gave_up");
    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::Complete); }, 60));
    game.Step(60);
  }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
  std::filesystem::path folder;
};

TEST_F(CommandLineStartTest, ALevelStartedDirectlyPlaysAgainAndLeadsOnAsFromTheMap) {
  struct Case {
    const char* what;
    std::optional<int> level;
    bool file;
    int played;  // the level number the play counts as
  };
  for (const Case& c : {Case{"--level 2", 2, false, 2}, Case{"--level-file", std::nullopt, true, 1}}) {
    SCOPED_TRACE(c.what);
    engine::testing::TempDir folderOfRun;
    const std::filesystem::path file = LevelFiles::File(levels.Path(), 1);
    testsupport::LogCapture log;
    engine::BallSprite::SetColorBlindSymbols(false);
    flowtest::GameWindow game(folderOfRun.Path(), {720, 1280}, levels.Path(), [&](app::GameContext& context) {
      ColorBlindAid::SetEnabled(true);
      engine::BallSprite::SetColorBlindSymbols(false);  // as at the start of a run
      context.startLevel = c.level;
      if (c.file) context.levelFile = file;
    });
    EXPECT_TRUE(engine::BallSprite::ColorBlindSymbols()) << "the player's colour-blind symbols are on";
    ASSERT_TRUE(game.RunUntil([&] { return Playing(game, nullptr); }, 60));
    EXPECT_EQ(Level()->level, c.played);
    EXPECT_EQ(LevelController::GetCurrentLevel(), c.played);
    EXPECT_EQ(Level()->levelFile.has_value(), c.file);
    game.Step(60);
    EXPECT_TRUE(game.Shot(folder / (std::string("command_line_start_") + (c.file ? "file" : "level") + ".png")));

    Lose(game);
    const MainController* first = Level();
    ASSERT_NE(game.Find("Retry"), nullptr);
    game.Tap(*game.Find("Retry"));
    ASSERT_TRUE(game.RunUntil([&] { return Playing(game, first); }, 120)) << "Try Again plays the level again";
    EXPECT_EQ(Level()->level, c.played);
    EXPECT_EQ(Level()->levelFile.has_value(), c.file);
    game.Step(30);
    EXPECT_GT(LitShare(game), 0.5f) << "the level is on screen, not a black window";

    Lose(game);
    ASSERT_NE(game.Find("Menu"), nullptr);
    game.Tap(*game.Find("Menu"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(30);
    EXPECT_GT(LitShare(game), 0.5f);
    EXPECT_EQ(log.Count("Nothing loads scenes"), 0) << log.Text();
  }
}

TEST_F(CommandLineStartTest, ALevelThatCannotBeLoadedSaysWhyAndGoesBackToTheMap) {
  std::ofstream(LevelFiles::File(levels.Path(), 2)) << BROKEN_LEVEL;
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "dismissed by the back key" : "dismissed by OK");
    engine::testing::TempDir folderOfRun;
    flowtest::GameWindow game(folderOfRun.Path(), {720, 1280}, levels.Path(),
                              [](app::GameContext& context) { context.startLevel = 2; });
    ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::Ok); }, 60))
        << "the player is told";
    ASSERT_NE(Level(), nullptr);
    EXPECT_TRUE(Level()->sphereControllers.empty());
    const DialogController* dialogs = DialogController::instance.Get();
    ASSERT_TRUE(dialogs && dialogs->current && dialogs->current->message);
    EXPECT_EQ(dialogs->current->title->text, MainController::LOAD_FAILED_TITLE);
    EXPECT_NE(dialogs->current->message->text.find("Level_2.json: paths[0]: has 1 node(s)"), std::string::npos)
        << dialogs->current->message->text;
    game.Step(40);
    if (!byBackKey) {
      EXPECT_TRUE(game.Shot(folder / "command_line_broken_level.png"));
    }

    if (byBackKey)
      game.PressBack();
    else
      game.Tap(*dialogs->current->Object().FindChild("Ok"));  // the button, not the dialog of that name
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(30);
    EXPECT_NE(game.Find("Level_1"), nullptr) << "the map with its level buttons";
  }
}

}  // namespace
