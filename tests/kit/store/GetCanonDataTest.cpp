/*
 * Runs a GetCanonData component frame by frame and checks which skin it reaches for a level and a
 * list of thresholds. The helper sets the level, creates the component, samples the static skin
 * index after creation and after each Step, then destroys the object so that runs can follow one
 * another. The index outlives the component, which is why a new run must be seen to start again at
 * 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/GetCanonData.h"
#include "kit/store/LevelController.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

class GetCanonDataTest : public FrontendTest {
 protected:
  // The skin after the component's creation and after each of `frames` frames.
  std::vector<int> Skins(int level, std::vector<int> thresholds, int frames) {
    LevelController::SetCurrentLevel(level);
    GetCanonData* data = nullptr;
    scene.Instantiate([&](engine::GameObject& o) {
      data = &o.AddComponent<GetCanonData>();
      data->levelCannon = std::move(thresholds);
    });
    // Sampled before any Step, so creation alone must have set the skin to 1 and stored it.
    std::vector<int> skins{GetCanonData::i};
    EXPECT_EQ(CPlayerPrefs::GetInt(GetCanonData::LEVEL_CANON_KEY, 0), 1);
    for (int f = 0; f < frames; ++f) {
      Step();
      skins.push_back(GetCanonData::i);
    }
    EXPECT_EQ(CPlayerPrefs::GetInt(GetCanonData::LEVEL_CANON_KEY, 0), GetCanonData::i);
    scene.Destroy(data->Object());
    Step();
    return skins;
  }
};

TEST_F(GetCanonDataTest, StepsOneSkinPerFrameUpToTheLevelsThreshold) {
  // Level 15 is above 10 but not above 20, so the skin stops at 2. A level equal to a threshold
  // does not pass it: level 10 stays at 1.
  EXPECT_EQ(Skins(15, {10, 20, 30}, 3), (std::vector<int>{1, 2, 2, 2}));
  EXPECT_EQ(Skins(35, {10, 20, 30}, 3), (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(Skins(10, {10, 20, 30}, 2), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Skins(21, {10, 20, 30}, 3), (std::vector<int>{1, 2, 3, 3}));
}

TEST_F(GetCanonDataTest, TheGamesTableGivesFourSkins) {
  const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}, {15, 3}, {16, 4}, {30, 4}, {200, 4}};
  for (const auto& [level, skin] : cases) {
    const std::vector<int> table(GetCanonData::LEVEL_CANNON.begin(), GetCanonData::LEVEL_CANNON.end());
    // Skin 4 takes three frames to reach, so five frames would also show a step too far.
    EXPECT_EQ(Skins(level, table, 5).back(), skin) << "level " << level;
  }
}

TEST_F(GetCanonDataTest, ANewOneStartsAgainAtTheFirstSkin) {
  Skins(35, {10, 20, 30}, 3);
  EXPECT_EQ(GetCanonData::i, 3) << "the skin is kept across scenes";
  EXPECT_EQ(Skins(5, {10, 20, 30}, 0), std::vector<int>{1});
}

}  // namespace
}  // namespace frontendtest
