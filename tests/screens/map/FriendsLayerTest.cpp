// The friends layer of the real map scene, built headless: nothing without the friends'
// data, one face per friend beside the level's button (side by side when they share one,
// at most the run's picture table's worth), the day's advance, and a face that cannot
// load its picture trying again only a few times.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "kit/scenes/CGameState.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/FaceController.h"
#include "looks/art/ArtLibrary.h"
#include "screens/map/FriendAvatar.h"
#include "screens/map/FriendAvatars.h"
#include "screens/map/MapScene.h"
#include "kit/scenes/PictureCache.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScreenPrefsTest.h"

namespace {

constexpr double NOON = 1772366400;  // 2026-03-01 12:00, day 60

// Builds the real map scene with the wall clock held at NOON, so whether a new day has come
// depends only on the day a test stores.
class FriendsLayerTest : public prefstest::ScreenPrefsTest {
 protected:
  void SetUp() override {
    ScreenPrefsTest::SetUp();
    engine::WallClock::Install(&clock);
    CUtils::SetRateGame();
  }
  // The installed clock is a member of this fixture, so it is taken out before the fixture goes.
  // The pictures and friends in CGameState are static and outlive the scene; left in place, one
  // test's kept picture would turn up in the next.
  void TearDown() override {
    engine::WallClock::Install(nullptr);
    CGameState::friendAvatars = {};
    CGameState::invitableFriends.clear();
    ScreenPrefsTest::TearDown();
  }
  // Builds a map with the given number of levels and steps it once. The layer's object is looked
  // up without a check, so it has to exist even when there are no friends to show.
  FriendAvatars& Build(int levels) {
    MenuSceneSetup setup;
    setup.art = &art;
    MapScene::Build(scene, setup, levels);
    scene.Step();
    return *scene.Find("FriendAvatars")->GetComponent<FriendAvatars>();
  }
  static float X(engine::GameObject& object) { return engine::RectTransform::Of(object).AnchoredPosition().x; }

  engine::ManualWallClock clock{NOON};
  engine::ArtLibrary art;
  engine::Scene scene{"Map"};
};

TEST_F(FriendsLayerTest, WithoutBothListsTheLayerShowsNothing) {
  struct Case {
    const char* levels;
    const char* urls;
  };
  // Each case lacks at least one of the two lists; a level without a picture address, or the
  // reverse, places no face.
  for (const Case& c : {Case{"", ""}, Case{"4|5", ""}, Case{"", "a.png|b.png"}}) {
    FaceController::SetFriendLevels(c.levels);
    FaceController::SetFriendAvatarUrls(c.urls);
    FriendAvatars& layer = Build(10);
    EXPECT_TRUE(layer.Placed().empty()) << c.levels << " / " << c.urls;
    EXPECT_TRUE(layer.Object().Children().empty());
    EXPECT_EQ(scene.Find("InviteFriends"), nullptr) << "nobody to invite";
    // The cases share one scene, so the old map is taken down and a step run before the next Build
    // adds objects of the same names.
    scene.Destroy(*scene.Find("Map"));
    scene.Step();
  }
}

TEST_F(FriendsLayerTest, FacesStandAtTheirLevelsSideBySideAndAtMostFifteen) {
  // Stores today as the last day seen, so the build does not advance the friends and their levels
  // stay as written here.
  FaceController::SetDayChangeLevel(FaceController::DayOfYear(NOON));
  // Friends 0 to 2 on level 3, one past the map's last button, one beyond the last level,
  // then enough on level 1 to pass the table's fifteen.
  std::vector<int> levels = {3, 3, 3, 12, 250, 2};
  std::vector<std::string> urls(levels.size(), "ftp://faces.example/x.png");
  // Six friends and these fourteen make twenty, five more than the fifteen allowed, so indexes 15
  // to 19 must be dropped.
  for (int i = 0; i < 14; ++i) {
    levels.push_back(1);
    urls.push_back("ftp://faces.example/more.png");
  }
  FaceController::SetFriendLevels(CUtils::BuildStringFromCollection(levels, '|'));
  FaceController::SetFriendAvatarUrls(CUtils::BuildStringFromCollection(urls, '|'));
  FriendAvatars& layer = Build(10);
  const auto& placed = layer.Placed();
  // Of the first fifteen, the two on levels 12 and 250 have no button.
  ASSERT_EQ(placed.size(), 13u);
  // An avatar's index is the friend's place in the stored lists, not in Placed(). With friends 3
  // and 4 left out the two part ways: placed[3] is friend 5, who stands on level 2.
  std::vector<int> indexes;
  for (const auto& avatar : placed) indexes.push_back(avatar->index);
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  const float level3 = X(*scene.Find("Level_3"));
  // The row is centred on its button: three faces stand at -1, 0 and +1 spacings from level 3's x.
  for (int i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(X(placed[static_cast<std::size_t>(i)]->Object()),
                    level3 + static_cast<float>(i - 1) * FriendAvatars::FRIEND_SPACING);
  EXPECT_FLOAT_EQ(X(placed[3]->Object()), X(*scene.Find("Level_2")));
  EXPECT_EQ(placed[0]->url, "ftp://faces.example/x.png");
  EXPECT_EQ(CUtils::BuildListFromString(FaceController::GetFriendLevels(), '|'), levels) << "not a new day";
}

TEST_F(FriendsLayerTest, AKeptPictureIsShownAndAMissingOneIsTriedAFewTimes) {
  FaceController::SetFriendLevels("2|4");
  FaceController::SetFriendAvatarUrls("ftp://faces.example/kept.png|ftp://faces.example/missing.png");
  engine::Sprite kept;
  kept.image = std::make_shared<const engine::Image>(4, 4, engine::Color::White());
  // Pictures are kept by the friend's index, not by address. This one is in place before the
  // build, so the first face finds it and has no need to load.
  CGameState::friendAvatars[0] = kept;
  FriendAvatars& layer = Build(10);
  scene.Step();  // the faces' first frame
  // January's 31 days and February's 28 put the first of March at day 60. No day was stored
  // beforehand, so the build takes this as a new one.
  EXPECT_EQ(FaceController::GetDayChangeLevel(), 60) << "a new day advanced the friends";
  ASSERT_EQ(layer.Placed().size(), 2u);
  FriendAvatar& first = *layer.Placed()[0];
  FriendAvatar& second = *layer.Placed()[1];
  // Compares the shared pointers, so the face must show the very image that was kept, not an equal
  // copy.
  EXPECT_EQ(first.sprite.image, kept.image);
  EXPECT_EQ(first.photo->sprite.image, kept.image);
  EXPECT_EQ(first.Attempts(), 0) << "nothing loaded";
  // 1800 steps are 30 seconds of play, long enough to show that the tries stop at the limit and do
  // not merely reach it.
  for (int step = 0; step < 60 * 30; ++step) scene.Step();
  EXPECT_EQ(second.Attempts(), Photo::MAX_ATTEMPTS);
  EXPECT_FALSE(second.sprite);
  EXPECT_FALSE(CGameState::friendAvatars[1]);
}

TEST_F(FriendsLayerTest, ADownloadedFaceIsShownCachedAndKeptForTheRun) {
  // Keeps requests to the local server away from any proxy set in the environment. Both spellings
  // are set because programs differ in which one they read.
  setenv("no_proxy", "127.0.0.1", 1);
  setenv("NO_PROXY", "127.0.0.1", 1);
  test::HttpTestServer server;
  engine::testing::TempDir data;
  const std::filesystem::path file = data / "face.png";
  ASSERT_TRUE(engine::Image(30, 30, engine::Color::Rgb(0xE8546B)).WritePng(file.string()));
  std::ifstream in(file, std::ios::binary);
  server.Route("/face.png", test::HttpTestServer::Response::Body(std::string(std::istreambuf_iterator<char>(in), {})));
  // Points the cache at the temporary folder before the build, so the download is written there
  // and no picture from an earlier run can be found.
  PictureCache::SetFolder(data / "pictures");
  FaceController::SetFriendLevels("2");
  FaceController::SetFriendAvatarUrls(server.Url("/face.png"));
  FriendAvatars& layer = Build(10);
  ASSERT_EQ(layer.Placed().size(), 1u);
  FriendAvatar& face = *layer.Placed()[0];
  // The download takes real time while steps take almost none, so each turn sleeps 2 milliseconds.
  // The loop ends as soon as the face has its picture, or after 2000 turns, at least 4 seconds, if
  // it never comes.
  for (int frame = 0; frame < 2000 && !face.sprite; ++frame) {
    scene.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Put back before the assert below, which leaves the test at once on failure and would otherwise
  // leave the cache pointing at this test's folder.
  PictureCache::SetFolder({});
  ASSERT_TRUE(face.sprite);
  EXPECT_EQ(face.sprite.image->Width(), 30);
  EXPECT_EQ(face.photo->sprite.image, face.sprite.image);
  EXPECT_EQ(CGameState::friendAvatars[0].image, face.sprite.image) << "kept for the next map";
  EXPECT_TRUE(std::filesystem::exists(data / "pictures" / PictureCache::FileName(server.Url("/face.png"))));
}

}  // namespace
