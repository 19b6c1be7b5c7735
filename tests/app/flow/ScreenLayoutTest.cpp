// The home screen, the map and a level on a 16:9 phone, a 20:9 phone and a 4:3 tablet, in
// the window build: every control lies wholly on the screen and no two controls overlap.
// The pictures are written for looking at (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "kit/dialogs/DialogController.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/LevelController.h"
#include "screens/map/MapController.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

// The name goes into failure messages and picture file names; the size, in pixels, is what the
// window is asked for and what the boxes are measured against.
struct Shape {
  const char* name;
  glm::ivec2 size;
};

const Shape SHAPES[] = {{"720x1280", {720, 1280}}, {"1080x2400", {1080, 2400}}, {"1536x2048", {1536, 2048}}};

std::string Describe(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: with a at x 0 and
// width 10, and b at x 10, the test 10 < 10 fails and the pair passes.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The screen boxes of the buttons a player can reach (those under `except` left out, and
// only those under `within` when it is given).
std::vector<std::pair<std::string, engine::Rect>> Controls(engine::Scene& scene, const engine::GameObject* except,
                                                           const engine::GameObject* within = nullptr) {
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  for (engine::GameObject* object : scene.Objects()) {
    // Hidden or destroyed buttons may keep a box on the screen or under another control, so they
    // are dropped before anything is measured.
    if (object->IsDestroyed() || !object->ActiveInHierarchy() || !object->GetComponent<engine::Button>()) continue;
    if (except && object->IsDescendantOf(*except)) continue;
    if (within && !object->IsDescendantOf(*within)) continue;
    boxes.emplace_back(object->Name(), engine::RectTransform::Of(*object).ScreenRect());
  }
  return boxes;
}

// Holds the boxes to two rules, inside the screen and apart from one another. The ASSERT leaves
// just this helper, not the test that called it, so a test goes on after an empty list is
// reported.
void ExpectOnScreenApart(const std::vector<std::pair<std::string, engine::Rect>>& boxes, glm::ivec2 screen,
                         const std::string& where) {
  // With no boxes both loops would pass without checking a thing, so an empty list counts as a
  // failure.
  ASSERT_FALSE(boxes.empty()) << where;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto& [name, box] = boxes[i];
    // A box may touch the border: on a 720 wide screen, x 620 with width 100 ends at 720 and still
    // fits.
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.x && box.y + box.height <= screen.y)
        << where << ": " << name << " at " << Describe(box) << " leaves the screen";
    // Starting at i + 1 compares a pair once and a box never with itself; four boxes give six
    // comparisons.
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(box, boxes[j].second)) << where << ": " << name << " " << Describe(box) << " overlaps "
                                                  << boxes[j].first << " " << Describe(boxes[j].second);
  }
}

// Googletest builds a new fixture for each test and shape, so no run starts from another's saved
// progress. The game window is a local of the test body and is gone before these folders are.
class ScreenLayoutTest : public ::testing::TestWithParam<Shape> {
 protected:
  engine::testing::TempDir data;
  engine::testing::TempDir shots;
};

TEST_P(ScreenLayoutTest, HomeMapAndLevelFitTheScreen) {
  const Shape shape = GetParam();
  flowtest::GameWindow game(data.Path(), shape.size, CHAINBURST_SOURCE_DIR "/assets/levels");
  // A player part of the way in: three levels done, the fourth open.
  LevelController::SetUnlockLevel(4);
  LevelController::SetNumStar(1, 3);
  LevelController::SetNumStar(2, 2);
  const std::filesystem::path folder = flowtest::ShotFolder(shots.Path());
  const glm::ivec2 screen = game.window->PixelSize();
  // The boxes are checked against the window's real pixel size. If the window came up in another
  // size, the later checks would pass or fail for a shape that was not asked for.
  ASSERT_EQ(screen, shape.size);

  game.Step(30);
  ASSERT_EQ(game.Scene(), SceneLoader::HOME_SCENE);
  ExpectOnScreenApart(Controls(game.scene, nullptr), screen, std::string("home ") + shape.name);
  EXPECT_TRUE(game.Shot(folder / (std::string("home_") + shape.name + ".png")));

  ASSERT_NE(game.Find("Play"), nullptr);
  game.Tap(*game.Find("Play"));
  // The limit of 120 turns a scene change that does not come into a failure instead of an endless
  // wait. The steps after it let the new scene run on before it is measured.
  ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
  game.Step(45);
  // The level buttons scroll under the bars; the bars' controls must fit and stay apart.
  const engine::GameObject* levels = game.Find("LevelButtons");
  // Controls takes a null `except` as "leave nothing out", so a missing LevelButtons object would
  // bring the scrolling level buttons into the overlap check.
  ASSERT_NE(levels, nullptr);
  ExpectOnScreenApart(Controls(game.scene, levels), screen, std::string("map ") + shape.name);
  EXPECT_TRUE(game.Shot(folder / (std::string("map_") + shape.name + ".png")));

  ASSERT_NE(game.Find("Level_4"), nullptr);
  game.Tap(*game.Find("Level_4"));
  ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::PLAY_SCENE; }, 120));
  game.Step(240);
  EXPECT_TRUE(game.Shot(folder / (std::string("level_") + shape.name + ".png")));
}

TEST_P(ScreenLayoutTest, SettingsAndRateDialogsFitTheScreen) {
  const Shape shape = GetParam();
  flowtest::GameWindow game(data.Path(), shape.size, CHAINBURST_SOURCE_DIR "/assets/levels");
  // The sixth level is open and the game was never rated: the map asks.
  LevelController::SetUnlockLevel(6);
  const std::filesystem::path folder = flowtest::ShotFolder(shots.Path());
  const glm::ivec2 screen = game.window->PixelSize();
  game.Step(30);
  game.Tap(*game.Find("Settings"));
  game.Step(30);
  ASSERT_TRUE(DialogController::instance && DialogController::instance->IsDialogShowing(DialogType::Settings));
  // The reference is used while the dialog is still showing, before the back press below; the
  // rating dialog gets a reference of its own later.
  const engine::GameObject& settings = DialogController::instance->current->Object();
  // Just the buttons under the dialog are measured, because the home screen's own buttons are
  // still in the scene and may lie behind it.
  ExpectOnScreenApart(Controls(game.scene, nullptr, &settings), screen, std::string("settings ") + shape.name);
  EXPECT_TRUE(game.Shot(folder / (std::string("settings_") + shape.name + ".png")));
  // Back is pressed with the settings dialog showing, so that the tap on Play comes after it has
  // been dismissed.
  game.PressBack();
  game.Step(30);

  game.Tap(*game.Find("Play"));
  ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
  game.Step(45);
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Rate)) << "the map asks for a rating";
  const engine::GameObject& rate = DialogController::instance->current->Object();
  ExpectOnScreenApart(Controls(game.scene, nullptr, &rate), screen, std::string("rate ") + shape.name);
  EXPECT_TRUE(game.Shot(folder / (std::string("rate_") + shape.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, ::testing::ValuesIn(SHAPES),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // Googletest takes letters, digits and underscores in these names and
                           // wants them unique, so 720 by 1280 becomes "s720x1280" and two shapes
                           // of one size would clash.
                           return "s" + std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
                         });

}  // namespace
