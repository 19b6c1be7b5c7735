/*
 * Covers helpers that only calculate first and then, on a menu fixture, those that use the scene,
 * the camera, the clock or the preference store. Stored values are written by one helper and read
 * by another, with Restart() in between where they must outlast a launch. The fixture's clock,
 * camera view and list of opened links take the platform's place, so a test sets the time, the
 * view and whether a link opens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UiImage.h"
#include "kit/scenes/BaseController.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/JobWorker.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

// One draw: random is a fraction of the summed weights, with both 0 and 1 allowed, and expected is
// the index it must land on.
struct PickCase {
  std::vector<float> weights;
  float random;
  int expected;
};

TEST(ChooseRandomWithProbsTest, PicksByWeightFromTheGivenDraw) {
  // A draw at the end of one weight's span belongs to the next: with {1, 1}, 0.5 stands at 1 of 2
  // and gives index 1. A draw of 1.0 lies past the last span and still gives the last index. With
  // {2, 0, 3}, 0.41 stands at 2.05 of 5, past index 0, and index 1 has no width, so the answer is
  // 2.
  const PickCase cases[] = {
      {{0, 0, 5}, 0.0f, 2},
      {{0, 0, 5}, 0.4f, 2},
      {{0, 0, 5}, 1.0f, 2},
      {{1, 1}, 0.5f, 1},
      {{1, 1}, 0.49f, 0},
      {{1, 1}, 1.0f, 1},
      // The one-path item weights: 100/425 each for 0..2, then 5/425 for index 3.
      {{100, 100, 100, 5, 100, 20}, 302.0f / 425, 3},
      {{100, 100, 100, 5, 100, 20}, 306.0f / 425, 4},
      {{2, 0, 3}, 0.39f, 0},
      {{2, 0, 3}, 0.41f, 2},
  };
  for (const PickCase& c : cases)
    EXPECT_EQ(CUtils::ChooseRandomWithProbs(c.weights, c.random), c.expected)
        << "weights of " << c.weights.size() << " at " << c.random;
  // An empty list has no index to give, so callers must expect -1 before they use the result as an
  // index.
  EXPECT_EQ(CUtils::ChooseRandomWithProbs(std::vector<float>{}, 0.5f), -1);
}

TEST(ChooseRandomWithProbsTest, NeverPicksAZeroWeight) {
  // The overload without a draw takes one from the shared generator; the fixed seed makes a
  // failure repeatable.
  engine::Random::Seed(7);
  const std::vector<float> weights{0, 0, 5};
  for (int i = 0; i < 200; ++i) ASSERT_EQ(CUtils::ChooseRandomWithProbs(weights), 2);
}

TEST(CUtilsGeometryTest, MiddlePointMovesAlongTheLeftNormal) {
  const glm::vec3 mid = CUtils::GetMiddlePoint({0, 0, 0}, {4, 0, 0}, 1.5f);
  EXPECT_NEAR(mid.x, 2, 1e-6);
  EXPECT_NEAR(mid.y, 1.5f, 1e-6);
  // Going down, the left side is +x: the midpoint (0, -1, 2) moves by 1 to (1, -1, 2), and z is
  // kept.
  const glm::vec3 down = CUtils::GetMiddlePoint({0, 0, 2}, {0, -2, 2}, 1);
  EXPECT_NEAR(down.x, 1, 1e-6);
  EXPECT_NEAR(down.y, -1, 1e-6);
  EXPECT_NEAR(down.z, 2, 1e-6);
  // No direction between equal points: the midpoint itself.
  EXPECT_EQ(CUtils::GetMiddlePoint({1, 1, 0}, {1, 1, 0}, 3), glm::vec3(1, 1, 0));
}

TEST(CUtilsGeometryTest, EqualVectorsWithinTheSquaredTolerance) {
  EXPECT_TRUE(CUtils::EqualVector3({1, 2, 3}, {1, 2, 3}));
  // The squared distances are about 9e-8 here and 1.6e-7 on the next line, so the limit lies
  // between those two.
  EXPECT_TRUE(CUtils::EqualVector3({1, 2, 3}, {1.0003f, 2, 3}));
  EXPECT_FALSE(CUtils::EqualVector3({1, 2, 3}, {1.0004f, 2, 3}));
}

TEST(CUtilsTextTest, SeparatesLinesOfEveryEnding) {
  EXPECT_EQ(CUtils::SeparateLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A \r\n pair is one break, not two. A blank line stays as an empty entry and a final break adds
  // one more, which is why an empty text gives one empty entry and not an empty list.
  EXPECT_EQ(CUtils::SeparateLines("a\r\n\r\nb\n"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(CUtils::SeparateLines(""), (std::vector<std::string>{""}));
}

TEST(CUtilsTextTest, ListsRoundTripThroughTheirText) {
  EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<int>{5, 199, 200}, '|'), "5|199|200");
  EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<std::string>{"a", "b"}, ','), "a,b");
  EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<int>{}, '|'), "");
  EXPECT_EQ(CUtils::BuildListFromString("5|199|200", '|'), (std::vector<int>{5, 199, 200}));
  EXPECT_EQ(CUtils::BuildListFromString("", '|'), std::vector<int>{});
  // Both "x" and the empty text after the last separator read as 0, so every number keeps its
  // position. Only a wholly empty text gives an empty list.
  EXPECT_EQ(CUtils::BuildListFromString("7|x|", '|'), (std::vector<int>{7, 0, 0}));
}

TEST(CUtilsTextTest, ReadsAFileOrNothing) {
  engine::testing::TempDir dir;
  EXPECT_FALSE(CUtils::ReadFileContent(dir / "absent.json"));
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the next line reads it.
  std::ofstream(dir / "present.json", std::ios::binary) << "[{\"id\":\"a\"}]\n";
  EXPECT_EQ(CUtils::ReadFileContent(dir / "present.json"), std::optional<std::string>("[{\"id\":\"a\"}]\n"));
}

class CUtilsStoreTest : public MenuTest {};

TEST_F(CUtilsStoreTest, CountsSceneEntriesAndKeepsVersionTexts) {
  // Reading a count leaves it alone, and IncreaseNumofEnterScene returns the count after the
  // increase. The scene's name is part of the key, so entries to Map do not show up under Home.
  EXPECT_EQ(CUtils::GetNumofEnterScene("Map"), 0);
  EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Map"), 1);
  EXPECT_EQ(CUtils::IncreaseNumofEnterScene("Map"), 2);
  EXPECT_EQ(CUtils::GetNumofEnterScene("Home"), 0);
  EXPECT_EQ(CPlayerPrefs::GetInt("numof_enter_scene_Map", 0), 2);

  EXPECT_EQ(CUtils::GetAndroidVersion(), "1.0");
  EXPECT_EQ(CUtils::GetIOSVersion(), "1.0");
  CUtils::SetAndroidVersion("1.2.0.0");
  CUtils::SetIOSVersion("1.1");
  Restart();
  EXPECT_EQ(CUtils::GetAndroidVersion(), "1.2.0.0");
  EXPECT_EQ(CUtils::GetIOSVersion(), "1.1");
}

TEST_F(CUtilsStoreTest, TimedActionsCountWholeSecondsFromTheStoredTime) {
  // Never stored: available when it may be at first; otherwise the wait starts now.
  EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, true));
  // A first answer of true stores no time. The wait starts with SetActionTime(), or with a first
  // query that answers false, as the one below does.
  EXPECT_FALSE(CPlayerPrefs::HasKey("gift_time"));
  EXPECT_EQ(CUtils::GetActionDeltaTime("gift"), 0);
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, false));
  EXPECT_DOUBLE_EQ(CUtils::GetActionTime("gift"), clock.LocalSecondsSince1970());

  clock.Advance(59.5);
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, false)) << "59.5 s are 59 whole seconds";
  EXPECT_DOUBLE_EQ(CUtils::GetActionDeltaTime("gift"), 59.5);
  // This makes exactly 60 seconds, and reaching the limit is enough.
  clock.Advance(0.5);
  EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, false));
  CUtils::SetActionTime("gift");
  // Once a time is stored it alone decides; the last argument counts only while there is none.
  EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, true));
}

TEST_F(CUtilsStoreTest, CurrentTimeIsTheLocalWallClock) {
  // The clock has not been advanced here, so the three checks read the same moment in seconds, in
  // milliseconds and in days of 86400 seconds.
  EXPECT_DOUBLE_EQ(CUtils::GetCurrentTime(), 1.7e9);
  EXPECT_DOUBLE_EQ(CUtils::GetCurrentTimeInMills(), 1.7e12);
  EXPECT_DOUBLE_EQ(CUtils::GetCurrentTimeInDays(), 1.7e9 / 86400);
}

TEST_F(CUtilsStoreTest, RatingOpensTheStorePageAndCountsAsRated) {
  JobWorker& worker = scene.CreateObject("JobWorker").AddComponent<JobWorker>();
  int toStore = 0;
  worker.onLink2Store = [&toStore] { ++toStore; };

  CUtils::RateGame();
  EXPECT_EQ(links, std::vector<std::string>{"https://store.example/chainburst"});
  EXPECT_EQ(toStore, 1);
  EXPECT_TRUE(CUtils::IsGameRated());
  Restart();
  EXPECT_TRUE(CUtils::IsGameRated());

  // With no store page, OpenStore() reports false and tries no link, so the list keeps the single
  // entry from RateGame() above.
  CUtils::SetStorePage("");
  EXPECT_FALSE(CUtils::OpenStore("any"));
  EXPECT_EQ(links.size(), 1u);
}

// The answer is the player's, not the link's: a build with no store page, or a platform
// that refuses to open it, must not bring the prompt back on every visit to the map.
TEST_F(CUtilsStoreTest, RatingCountsWhateverTheLinkDoes) {
  struct Case {
    const char* what;
    std::string page;
    bool opens;
    std::size_t linksTried;
  };
  for (const Case& c : {Case{"no store page", "", true, 0}, Case{"the link refused", "https://store.example/x", false, 1}}) {
    SCOPED_TRACE(c.what);
    // The first case leaves the answer stored, which would let the second pass without RateGame()
    // doing anything.
    CPlayerPrefs::DeleteKey(CUtils::RATE_GAME_KEY);
    links.clear();
    CUtils::SetStorePage(c.page);
    linksOpen = c.opens;
    CUtils::RateGame();
    EXPECT_EQ(links.size(), c.linksTried);
    EXPECT_TRUE(CUtils::IsGameRated());
    Restart();
    EXPECT_TRUE(CUtils::IsGameRated()) << "the answer is kept across launches";
  }
}

TEST_F(CUtilsStoreTest, OutOfScreenBeyondTheCameraFieldAndMargin) {
  // With the margin of 0.2 the limits are 2.0 across and 3.4 up and down, so 2.1 and -3.5 are
  // outside while -1.9 and 3.3 are still inside.
  camera.view = {1.8f, 3.2f, 360, 640, false};
  EXPECT_FALSE(CUtils::IsOutOfScreen({1.9f, 0, 0}, 0.2f));
  EXPECT_TRUE(CUtils::IsOutOfScreen({2.1f, 0, 0}, 0.2f));
  EXPECT_TRUE(CUtils::IsOutOfScreen({0, -3.5f, 0}, 0.2f));
  EXPECT_FALSE(CUtils::IsOutOfScreen({-1.9f, 3.3f, 0}, 0.2f));
}

TEST_F(CUtilsStoreTest, ChildrenInOrderAndOnlyTheActiveOnes) {
  engine::GameObject& parent = scene.CreateObject("Parent");
  engine::GameObject& a = scene.CreateObject("A", &parent);
  engine::GameObject& b = scene.CreateObject("B", &parent);
  engine::GameObject& c = scene.CreateObject("C", &parent);
  b.SetActive(false);
  EXPECT_EQ(CUtils::GetChildren(parent), (std::vector<engine::GameObject*>{&a, &b, &c}));
  EXPECT_EQ(CUtils::GetActiveChildren(parent), (std::vector<engine::GameObject*>{&a, &c}));
  // A destroyed child is gone from the list at once, with no step in between.
  scene.Destroy(c);
  EXPECT_EQ(CUtils::GetChildren(parent), (std::vector<engine::GameObject*>{&a, &b}));
}

TEST_F(CUtilsStoreTest, PointerOverAnInterfaceElement) {
  engine::GameObject& panel = scene.CreateObject("Panel", &canvas->Object());
  engine::RectTransform::Of(panel).sizeDelta = {100, 100};
  panel.AddComponent<engine::UiImage>();
  // The query takes only the scene, so the pointer position has to come in through a step first:
  // (360, 640) lies on the panel and (20, 20) does not.
  Step({false, false, false, {360, 640}});
  EXPECT_TRUE(CUtils::IsPointerOverUIObject(scene));
  Step({false, false, false, {20, 20}});
  EXPECT_FALSE(CUtils::IsPointerOverUIObject(scene));
}

TEST_F(CUtilsStoreTest, GameControllerIsTheTaggedObjectsController) {
  EXPECT_EQ(CUtils::GetGameController(scene), nullptr);
  engine::GameObject& holder = scene.CreateObject("Controller");
  // The lookup goes by this tag and not by the object's name; without a tagged object it gives
  // null.
  holder.SetTag("GameController");
  BaseController& controller = holder.AddComponent<BaseController>();
  EXPECT_EQ(CUtils::GetGameController(scene), &controller);
}

}  // namespace
}  // namespace frontendtest
