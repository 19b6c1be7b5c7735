#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/scenes/CUtils.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "tests/support/MapTestSupport.h"

namespace frontendtest {
namespace {

std::vector<float> EveryHundred(int count) {
  std::vector<float> heights;
  for (int i = 0; i < count; ++i) heights.push_back(100.0f + 100.0f * static_cast<float>(i));
  return heights;
}

struct ScrollCase {
  float visibleHeight;  // the screen's height in interface units
  float contentHeight;
  int unlocked;
  float expected;  // the content's anchored y
};

class MapControllerTest : public MapTest {};

TEST_F(MapControllerTest, ScrollsTheNewestLevelToThirtyPercentOfTheView) {
  const ScrollCase cases[] = {
      // Level 1 low on the map: the bottom of the map shows.
      {640, 1000, 1, 0},
      // 0.6 * 320 - 500.
      {640, 1000, 5, -308},
      // Near the top: held at the top of the map (2 * 320 - 1000).
      {640, 1000, 9, -360},
      // A tall phone shows more, so the top is reached sooner (2 * 400 - 1000).
      {800, 1000, 5, -200},
      // Beyond the last button: the last button (at 1000) is brought into view.
      {640, 3000, 50, -808},
      {640, 3000, 10, -808},
      // A map shorter than the view stays at its bottom.
      {800, 500, 3, 0},
  };
  for (const ScrollCase& c : cases) {
    camera.Phone(c.visibleHeight);
    LevelController::SetUnlockLevel(c.unlocked);
    MapController& map = BuildMap(c.contentHeight, EveryHundred(10));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.expected)
        << "view " << c.visibleHeight << ", content " << c.contentHeight << ", unlocked " << c.unlocked;
    EXPECT_EQ(map.unlockLevel, c.unlocked);
    scene.Destroy(map.Object());
    scene.Destroy(*scene.Find("View"));
    Step();
  }
}

// A footer covers the view's bottom: the newest level and the one before it, whose stars a
// win has just lit, stay above it, even where 30% of the view would leave them under it.
TEST_F(MapControllerTest, TheNewestLevelAndTheOneBeforeItStayClearOfTheFooter) {
  struct ClearCase {
    float visibleHeight;
    int unlocked;
    float clearance, reach;
    float expected;
  };
  const ClearCase cases[] = {
      // 0.6 * 320 - 500 = -308 would put level 4 (at 400, reaching down to 350) at 42.
      {640, 5, 150, 50, -200},
      {800, 5, 150, 50, -200},
      // Where 30% is high enough, 30% it is.
      {640, 5, 40, 50, -308},
      // The first level, and the map's bottom ends the scroll.
      {640, 1, 150, 50, 0},
      {640, 2, 150, 50, 0},
      // A footer over most of the view: the map's bottom still ends the scroll.
      {640, 3, 600, 50, 0},
  };
  for (const ClearCase& c : cases) {
    camera.Phone(c.visibleHeight);
    LevelController::SetUnlockLevel(c.unlocked);
    MapController* map = nullptr;
    // Set before it wakes: the map is built inside this template.
    scene.Instantiate([&](engine::GameObject&) {
      map = &BuildMap(1000, EveryHundred(10));
      map->footerClearance = c.clearance;
      map->levelReach = c.reach;
    });
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.expected)
        << "view " << c.visibleHeight << ", unlocked " << c.unlocked << ", clearance " << c.clearance;
    scene.Destroy(map->Object());
    scene.Destroy(*scene.Find("View"));
    Step();
  }
}

struct RateCase {
  int unlocked;
  double refusedSecondsAgo;  // below 0: never refused
  bool rated;
  bool asks;
};

TEST_F(MapControllerTest, AsksToRateAtItsMilestonesAtMostEveryHalfHour) {
  const RateCase cases[] = {
      {6, -1, false, true},    {7, -1, false, false},  {5, -1, false, false},    {10, -1, false, true},
      {15, -1, false, true},   {12, -1, false, false}, {10, 1200, false, false}, {10, 1800, false, false},
      {10, 1801, false, true}, {6, -1, true, false},   {20, 4000, false, true},
  };
  for (const RateCase& c : cases) {
    CPlayerPrefs::DeleteAll();
    LevelController::SetUnlockLevel(c.unlocked);
    if (c.rated) CUtils::SetRateGame();
    if (c.refusedSecondsAgo >= 0) {
      Nimbrel::Utils::SetAskRateTime();
      clock.Advance(c.refusedSecondsAgo);
    }
    MapController& map = BuildMap(1000, EveryHundred(10));
    Step();
    EXPECT_EQ(dialogs->IsDialogShowing(DialogType::Rate), c.asks)
        << "unlocked " << c.unlocked << ", refused " << c.refusedSecondsAgo << " s ago, rated " << c.rated;
    dialogs->CloseCurrentDialog();
    scene.Destroy(map.Object());
    scene.Destroy(*scene.Find("View"));
    Step();
  }
}

TEST_F(MapControllerTest, TheShopOpensOnItsFirstTabInPlaceOfTheOpenDialog) {
  BuildMap(1000, EveryHundred(10));
  Step();
  dialogs->ShowDialog(DialogType::Settings, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_TRUE(dialogs->IsDialogShowing(DialogType::Settings));

  MapController::instance->OpenShop();
  ASSERT_TRUE(dialogs->IsDialogShowing(DialogType::Shop));
  EXPECT_EQ(dialogs->dialogs.size(), 1u) << "the settings dialog was replaced, not stacked";
  Step();
  const engine::GameObject& shop = dialogs->current->Object();
  EXPECT_TRUE(shop.FindChild("TabContent0")->ActiveSelf());
  EXPECT_FALSE(shop.FindChild("TabContent1")->ActiveSelf());
  EXPECT_EQ(shop.GetComponent<TabBehaviour>()->currentTab, 0);
  EXPECT_TRUE(Logged({"map", "open", "shop"}));
}

TEST_F(MapControllerTest, CountsTheEntryIntoTheMap) {
  BuildMap(1000, EveryHundred(3));
  BuildMap(1000, EveryHundred(3));
  EXPECT_EQ(CUtils::GetNumofEnterScene(MapController::SCENE_NAME), 2);
}

}  // namespace
}  // namespace frontendtest
