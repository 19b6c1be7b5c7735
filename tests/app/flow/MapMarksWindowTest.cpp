// The map's marks in the window build at four screen shapes, over two hundred levels (the
// game's own, some more made hard, one broken): where the meadow meets the desert and
// around levels 100 to 120, where the candy gives way to the forest, every hard and boss
// level on screen shows its badge drawn in its own colours over the ground. The pictures
// are written for looking at (CHAINBURST_SCREENSHOTS keeps them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "kit/scenes/CUtils.h"
#include "kit/store/LevelController.h"
#include "kit/store/LevelFiles.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

struct MarksShape {
  const char* name;
  glm::ivec2 size;
};

const MarksShape MARKS_SHAPES[] = {
    {"720x1280", {720, 1280}}, {"1080x2400", {1080, 2400}}, {"1536x2048", {1536, 2048}}, {"540x960", {540, 960}}};

constexpr int MARKS_LEVELS = 200;
const std::set<int> MORE_HARD_LEVELS{19, 22, 23, 102, 104, 109, 112, 117};
constexpr int MARKS_BROKEN = 111;

// The game's levels (round and round while there are fewer than 200), a few more made hard,
// the broken one given a bad value; the hard levels of what was written.
std::set<int> FillMarkedLevels(const std::filesystem::path& folder) {
  const std::filesystem::path shipped = CHAINBURST_SOURCE_DIR "/assets/levels";
  const int own = LevelFiles::Count(shipped);
  std::set<int> hard;
  for (int level = 1; level <= MARKS_LEVELS; ++level) {
    std::ifstream in(LevelFiles::File(shipped, (level - 1) % own + 1));
    std::string text(std::istreambuf_iterator<char>(in), {});
    const bool shippedHard = nlohmann::json::parse(text).value("hard", false);
    if (level == MARKS_BROKEN) {
      text.insert(text.find('{') + 1, R"("hard": 1,)");
    } else if (shippedHard || MORE_HARD_LEVELS.contains(level)) {
      if (!shippedHard) text.insert(text.find('{') + 1, R"("hard": true,)");
      hard.insert(level);
    }
    std::ofstream(LevelFiles::File(folder, level)) << text;
  }
  return hard;
}

class MapMarksWindowTest : public ::testing::TestWithParam<MarksShape> {
 protected:
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
  std::filesystem::path folder = flowtest::ShotFolder(shots.Path());
};

// The badge's middle on the screen, or nothing when it is off screen or under the bars.
std::optional<glm::ivec2> BadgeOnScreen(flowtest::GameWindow& game, engine::GameObject& badge, glm::ivec2 screen) {
  const engine::Rect box = engine::RectTransform::Of(badge).ScreenRect();
  const float header = engine::RectTransform::Of(*game.Find("HeaderBand")).ScreenRect().Max().y;
  const float footer = engine::RectTransform::Of(*game.Find("FooterBand")).ScreenRect().y;
  if (box.x < 0 || box.Max().x > static_cast<float>(screen.x) || box.y < header || box.Max().y > footer) return std::nullopt;
  return glm::ivec2(static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2));
}

TEST_P(MapMarksWindowTest, HardAndBossLevelsShowTheirBadgesAtTheSeamsOfTheThemes) {
  const MarksShape shape = GetParam();
  const std::set<int> hardLevels = FillMarkedLevels(levels.Path());
  for (const int unlocked : {21, 110}) {
    const std::string where = std::string(shape.name) + " at level " + std::to_string(unlocked);
    engine::testing::TempDir data;
    flowtest::GameWindow game(data.Path(), shape.size, levels.Path());
    LevelController::SetUnlockLevel(unlocked);
    CUtils::SetRateGame();
    for (int level = 1; level < unlocked; ++level) LevelController::SetNumStar(level, 1 + level % 3);
    ASSERT_TRUE(game.RunUntil([&] { return game.Find("Play") != nullptr; }, 60)) << where;
    game.Step(20);
    game.Tap(*game.Find("Play"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == SceneLoader::MAP_SCENE; }, 120)) << where;
    game.Step(45);
    const std::optional<engine::Image> shot = game.loop->DrawAndCapture();
    ASSERT_TRUE(shot) << where;
    ASSERT_TRUE(shot->WritePng((folder / ("map_marks_" + std::to_string(unlocked) + "_" + shape.name + ".png")).string()));

    int hardSeen = 0, bossSeen = 0;
    for (int level = 1; level <= MARKS_LEVELS; ++level) {
      engine::GameObject* button = game.Find("Level_" + std::to_string(level));
      ASSERT_NE(button, nullptr) << where << ": level " << level;
      EXPECT_EQ(button->FindChild("HardBadge") != nullptr, hardLevels.contains(level)) << where << ": level " << level;
      if (level == MARKS_BROKEN) {
        EXPECT_EQ(button->FindChild("BossBadge"), nullptr) << where << ": a boss level the loader refuses";
      }
      if (engine::GameObject* badge = button->FindChild("HardBadge")) {
        if (const auto at = BadgeOnScreen(game, *badge, shape.size)) {
          // The flame's yellow heart.
          const engine::Color c = shot->At(at->x, at->y);
          EXPECT_TRUE(c.r > 0.9f && c.g > 0.75f && c.b < 0.75f) << where << ": level " << level << "'s flame is "
                                                                  << c.r << "," << c.g << "," << c.b;
          ++hardSeen;
        }
      }
      if (engine::GameObject* badge = button->FindChild("BossBadge")) {
        if (const auto at = BadgeOnScreen(game, *badge, shape.size)) {
          // The purple face between the eyes.
          const engine::Color c = shot->At(at->x, at->y);
          EXPECT_TRUE(c.b > c.g + 0.2f && c.r > c.g + 0.1f) << where << ": level " << level << "'s boss face is "
                                                             << c.r << "," << c.g << "," << c.b;
          ++bossSeen;
        }
      }
    }
    EXPECT_GE(hardSeen, 1) << where;
    EXPECT_GE(bossSeen, 1) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapMarksWindowTest, ::testing::ValuesIn(MARKS_SHAPES),
                         [](const ::testing::TestParamInfo<MarksShape>& info) {
                           return "s" + std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
                         });

}  // namespace
