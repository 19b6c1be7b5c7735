// The map's marks from a small folder of level files (an ordinary level, a hard one, a boss
// level, a hard boss level, a file the loader refuses and one that is no JSON at all): the
// right levels are marked, the refused ones are not and the map is still built, and the
// badges stand clear of the level's number and stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "kit/store/LevelFiles.h"
#include "looks/art/ArtLibrary.h"
#include "screens/map/LevelMarks.h"
#include "screens/map/MapScene.h"
#include "tests/support/ScreenPrefsTest.h"
#include "tests/support/TempDir.h"

namespace {

std::string Shipped(int level) {
  std::ifstream in(LevelFiles::File(CHAINBURST_SOURCE_DIR "/assets/levels", level));
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text of a level file with `field` added after its opening brace.
std::string With(const std::string& text, const std::string& field) { return "{" + field + "," + text.substr(text.find('{') + 1); }

class LevelMarksTest : public prefstest::ScreenPrefsTest {
 protected:
  void SetUp() override {
    ScreenPrefsTest::SetUp();
    const std::string ordinary = Shipped(1), boss = Shipped(20);
    ASSERT_EQ(boss.find("\"hard\""), std::string::npos);
    const std::string files[] = {
        ordinary,
        With(ordinary, R"("hard": true)"),
        boss,
        With(boss, R"("hard": true)"),
        With(ordinary, R"("hard": "yes")"),
        "{\"paths\": [",
        With(ordinary, R"("hard": false)"),
    };
    for (std::size_t i = 0; i < std::size(files); ++i)
      std::ofstream(LevelFiles::File(levels.Path(), static_cast<int>(i) + 1)) << files[i];
  }

  engine::testing::TempDir levels;
};

TEST_F(LevelMarksTest, HardAndBossLevelsAreMarkedAndARefusedFileIsNot) {
  const std::vector<LevelMarks> expected{{false, false}, {true, false}, {false, true}, {true, true},
                                         {false, false}, {false, false}, {false, false}};
  EXPECT_EQ(LevelMarkReader::Read(levels.Path(), 7), expected);
  EXPECT_EQ(LevelMarkReader::Read(levels.Path(), 9).size(), 9u) << "a missing file is an unmarked level too";
  EXPECT_TRUE(LevelMarkReader::Read(levels.Path(), 0).empty());
}

TEST_F(LevelMarksTest, TheMapShowsTheMarksBesideTheNumberAndAboveTheStars) {
  engine::ArtLibrary art;
  engine::Scene scene{"Map"};
  MenuSceneSetup setup;
  setup.art = &art;
  MapScene::Build(scene, setup, levels.Path());
  scene.Step();
  ASSERT_EQ(scene.Find("LevelButtons")->Children().size(), 7u) << "the broken files keep their buttons";

  struct Expected {
    int level;
    bool rim, hard, boss;
  };
  const Expected cases[] = {{1, false, false, false}, {2, true, true, false}, {3, false, false, true},
                            {4, true, true, true},    {5, false, false, false}, {6, false, false, false},
                            {7, false, false, false}};
  for (const Expected& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    engine::GameObject& button = *scene.Find("Level_" + std::to_string(c.level));
    EXPECT_EQ(button.FindChild("HardRim") != nullptr, c.rim);
    EXPECT_EQ(button.FindChild("HardBadge") != nullptr, c.hard);
    EXPECT_EQ(button.FindChild("BossBadge") != nullptr, c.boss);

    // In the button's own units: the number's line is the font's height round its centre.
    const auto box = [](engine::GameObject& object) {
      auto& rect = engine::RectTransform::Of(object);
      rect.Sync();
      engine::Rect r = rect.GetRect();
      r.x += object.LocalPosition().x;
      r.y += object.LocalPosition().y;
      return r;
    };
    engine::GameObject& number = *button.FindChild("Number");
    const float numberTop = number.LocalPosition().y + 25.0f / 2;
    const engine::Rect stars = box(*button.FindChild("Stars"));
    for (const char* name : {"HardBadge", "BossBadge"}) {
      engine::GameObject* badge = button.FindChild(name);
      if (!badge) continue;
      const engine::Rect b = box(*badge);
      EXPECT_GE(b.y, numberTop) << name << " over the number";
      EXPECT_GE(b.y, stars.y + stars.height) << name << " over the stars";
      EXPECT_FALSE(badge->GetComponent<engine::UiImage>()->raycastTarget) << name << " takes the button's taps";
    }
  }
}

TEST(MapStretches, EachOfTheTenStretchesOfTwoHundredLevelsHasItsOwnTheme) {
  const std::pair<int, const char*> cases[] = {{1, "meadow"},   {20, "meadow"},  {21, "desert"}, {41, "ocean"},
                                               {80, "night"},   {100, "candy"},  {101, "forest"}, {121, "snow"},
                                               {160, "volcano"}, {161, "temple"}, {181, "space"}, {200, "space"}};
  for (const auto& [level, theme] : cases)
    EXPECT_EQ(MapScene::StretchTheme(MapScene::StretchOf(level)), theme) << "level " << level;
  EXPECT_EQ(MapScene::StretchCount(200), 10);
}

}  // namespace
