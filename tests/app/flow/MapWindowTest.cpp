// The home screen and the level map in the window build (SDL's dummy video driver, the
// software renderer, real fonts) at four screen shapes, for a player at the start, in the
// middle and at the top of the map: the bars and the counters hide what scrolls behind
// them, the newest level and the one before it stand clear of both bars, and the toasts
// fit the screen. The pictures are written for looking at (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/ui/UiImage.h"
#include "kit/dialogs/Toast.h"
#include "kit/store/CurrencyController.h"
#include "kit/widgets/RewardedVideoButton.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/LevelController.h"
#include "screens/map/LevelButton.h"
#include "screens/map/MapScene.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

struct WindowShape {
  const char* name;
  glm::ivec2 size;
};

const WindowShape WINDOW_SHAPES[] = {
    {"720x1280", {720, 1280}}, {"1080x2400", {1080, 2400}}, {"1536x2048", {1536, 2048}}, {"540x960", {540, 960}}};

struct Progress {
  const char* name;
  int unlocked;  // every level below it finished with three stars
};

// The middle is where the meadow gives way to the desert.
const Progress PLACES[] = {{"start", 4}, {"middle", 21}, {"top", 30}};

// The map's own rectangles, in screen pixels (y downwards).
struct MapBoxes {
  float headerBottom, footerTop;
};

engine::Rect ScreenBox(engine::GameObject& object) { return engine::RectTransform::Of(object).ScreenRect(); }

// An image's rectangle shows its own colour, nothing of what lies behind: its tint is
// opaque and the drawn pixel at `at` (screen pixels) is that colour.
void ExpectOpaque(flowtest::GameWindow& game, const engine::Image& shot, const std::string& name, glm::vec2 at,
                  const std::string& where) {
  engine::GameObject* object = game.Find(name);
  ASSERT_NE(object, nullptr) << where << ": " << name;
  const engine::UiImage* image = object->GetComponent<engine::UiImage>();
  ASSERT_NE(image, nullptr) << where << ": " << name;
  EXPECT_FLOAT_EQ(image->tint.a, 1) << where << ": " << name << " is see-through";
  const engine::Color drawn = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_NEAR(drawn.r, image->tint.r, 2.5f / 255) << where << ": " << name << " at " << at.x << "," << at.y;
  EXPECT_NEAR(drawn.g, image->tint.g, 2.5f / 255) << where << ": " << name << " at " << at.x << "," << at.y;
  EXPECT_NEAR(drawn.b, image->tint.b, 2.5f / 255) << where << ": " << name << " at " << at.x << "," << at.y;
}

// A point of the ruby counter's plate beside its number.
glm::vec2 CounterPlate(flowtest::GameWindow& game) {
  const engine::Rect pill = ScreenBox(*game.Find("Rubies"));
  return {pill.x + pill.width * 0.94f, pill.y + pill.height / 2};
}

class MapWindowTest : public ::testing::TestWithParam<WindowShape> {
 protected:
  // Opens the game at the home screen with `unlocked` open and goes on to the map.
  void OpenMap(flowtest::GameWindow& game, int unlocked, const std::string& homeShot) {
    LevelController::SetUnlockLevel(unlocked);
    // Rated already: no rate prompt over the map.
    CUtils::SetRateGame();
    for (int level = 1; level < unlocked; ++level) LevelController::SetNumStar(level, 3);
    game.Step(30);
    ASSERT_EQ(game.Scene(), SceneLoader::HOME_SCENE);
    if (!homeShot.empty()) {
      const std::optional<engine::Image> home = game.loop->DrawAndCapture();
      ASSERT_TRUE(home);
      ASSERT_TRUE(home->WritePng((folder / homeShot).string()));
      ExpectOpaque(game, *home, "Rubies", CounterPlate(game), "home " + std::string(GetParam().name));
    }
    game.Tap(*game.Find("Play"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120));
    game.Step(45);
  }

  MapBoxes Boxes(flowtest::GameWindow& game) {
    const engine::Rect header = ScreenBox(*game.Find("HeaderBand"));
    const engine::Rect footer = ScreenBox(*game.Find("FooterBand"));
    return {header.y + header.height, footer.y};
  }

  // The toast's plate lies inside the screen with at least its margin on either side.
  void ExpectToastFits(const std::string& message, const std::string& where) {
    ASSERT_TRUE(Toast::instance);
    EXPECT_EQ(Toast::instance->ShownMessage(), message) << where;
    const engine::Rect plate = Toast::instance->backgroundTransform->ScreenRect();
    const glm::ivec2 screen = GetParam().size;
    // Interface units to pixels: the canvas is 360 units wide on phones, 640 tall on tablets.
    const float scale = std::min(screen.x / 360.0f, screen.y / 640.0f);
    const float margin = Toast::SCREEN_MARGIN * scale - 1;
    EXPECT_GE(plate.x, margin) << where;
    EXPECT_LE(plate.x + plate.width, screen.x - margin) << where;
    EXPECT_GT(plate.width, 100) << where;
  }

  // Text is measured once it has been drawn: a frame is drawn and the toast fits itself
  // on the next step.
  static void Settle(flowtest::GameWindow& game) {
    ASSERT_TRUE(game.loop->DrawAndCapture());
    game.Step();
  }

  engine::testing::TempDir data;
  engine::testing::TempDir shots;
  std::filesystem::path folder = flowtest::ShotFolder(shots.Path());
};

TEST_P(MapWindowTest, TheBarsHideTheMapAndTheNewestLevelsStandBetweenThem) {
  const WindowShape shape = GetParam();
  for (const Progress& place : PLACES) {
    engine::testing::TempDir playerData;
    flowtest::GameWindow game(playerData.Path(), shape.size, CHAINBURST_SOURCE_DIR "/assets/levels");
    const std::string where = std::string(place.name) + " " + shape.name;
    OpenMap(game, place.unlocked, place.unlocked == PLACES[0].unlocked ? std::string("home_") + shape.name + ".png" : "");
    const std::optional<engine::Image> shot = game.loop->DrawAndCapture();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->WritePng((folder / ("map_" + std::string(place.name) + "_" + shape.name + ".png")).string()));

    const MapBoxes bars = Boxes(game);
    for (int level : {place.unlocked - 1, place.unlocked}) {
      engine::GameObject* button = game.Find("Level_" + std::to_string(level));
      ASSERT_NE(button, nullptr) << where << ": level " << level;
      const engine::Rect disc = ScreenBox(*button);
      EXPECT_GE(disc.y, bars.headerBottom) << where << ": level " << level << " under the header";
      EXPECT_LE(disc.y + disc.height, bars.footerTop) << where << ": level " << level << " under the footer";
      if (engine::GameObject* stars = button->FindChild("Stars"); stars && stars->ActiveSelf()) {
        const engine::Rect box = ScreenBox(*stars);
        EXPECT_LE(box.y + box.height, bars.footerTop) << where << ": level " << level << "'s stars under the footer";
      }
    }

    // Bars and counter hide the levels behind them, here and scrolled elsewhere.
    const engine::Rect back = ScreenBox(*game.Find("Back")), title = ScreenBox(*game.Find("Title"));
    const glm::vec2 inHeader{(back.x + back.width + title.x) / 2, back.y + back.height / 2};
    const engine::Rect shop = ScreenBox(*game.Find("Shop")), video = ScreenBox(*game.Find("FreeRubies"));
    const glm::vec2 inFooter{(shop.x + shop.width + video.x) / 2, shop.y + shop.height / 2};
    ExpectOpaque(game, *shot, "HeaderBand", inHeader, where);
    ExpectOpaque(game, *shot, "FooterBand", inFooter, where);
    ExpectOpaque(game, *shot, "Rubies", CounterPlate(game), where);
  }
}

TEST_P(MapWindowTest, ALockedLevelSaysWhichToFinishAndToastsFitTheScreen) {
  const WindowShape shape = GetParam();
  flowtest::GameWindow game(data.Path(), shape.size, CHAINBURST_SOURCE_DIR "/assets/levels");
  OpenMap(game, 4, "");
  const std::string where = shape.name;

  engine::GameObject* locked = game.Find("Level_5");
  ASSERT_NE(locked, nullptr);
  game.Tap(*locked);
  game.Step(20);
  EXPECT_EQ(game.Scene(), SceneLoader::MAP_SCENE) << where << ": a locked level opens nothing";
  EXPECT_TRUE(locked->GetComponent<LevelButton>()->IsShaking()) << where;
  Settle(game);
  ExpectToastFits(LevelButton::LockedMessage(4), where);
  EXPECT_TRUE(game.Shot(folder / ("toast_locked_" + std::string(shape.name) + ".png")));

  ASSERT_TRUE(game.RunUntil([] { return !Toast::instance->isShowing; }, 200)) << where;
  // The +6 plays a video (one that ends at once here) and pays for it.
  const int before = CurrencyController::GetBalance();
  game.Tap(*game.Find("FreeRubies"));
  game.Step(20);
  EXPECT_EQ(CurrencyController::GetBalance(), before + RewardedVideoButton::REWARD_RUBIES) << where;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapWindowTest, ::testing::ValuesIn(WINDOW_SHAPES),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                           return "s" + std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
                         });

}  // namespace
