// What a level does when it starts in the real play scene, over a fresh preference store:
// the scene entry and the attempt it counts, the level's music a second in, the score
// bar's targets from the level, and the swap tip a touch on the cannon puts away.
#include <functional>
#include <map>

#include "engine/input/Input.h"
#include "kit/scenes/CUtils.h"
#include "kit/sound/Music.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/GuideController.h"
#include "shooter/BallShooter.h"
#include "tests/play/StoredPlayFixture.h"

namespace playtest {
namespace {

// One straight path and one attack of eight balls. It names no score, star targets or cannon, so a
// test that plays it sees the defaults for those.
const char* const LEVEL = R"({"paths": [[[0, 30], [0, -30]]], "attacks": [{"listBalls": "1 2 3 4 5 1 2 3"}]})";

class LevelStartTest : public StoredPlayTest {
 protected:
  // Leaves the play scene and builds it again on level `n`, as a replay does.
  MainController& Replay(const std::string& json, int n) {
    // The new scene is built before the assignment destroys the old one, so a MainController
    // reference from an earlier Play dangles after this. Only the scene is replaced: the
    // preference store is left alone, which is what lets counts add up over replays.
    scene = std::make_unique<engine::Scene>("PlayTest");
    // The new scene starts empty, so it needs its own Sound object before Play builds the level in
    // it.
    Sound::AddTo(scene->CreateObject("Sound"), audio, std::make_shared<frontendtest::NamedClips>());
    return Play(json, n);
  }
};

TEST_F(LevelStartTest, EveryStartCountsTheSceneEntryAndOneMoreAttemptOfTheLevel) {
  Play(LEVEL, 3);
  EXPECT_EQ(CUtils::GetNumofEnterScene(MainController::SCENE_NAME), 1) << "counted when the controller is made";
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(3), 0) << "the attempt counts when the level starts";
  Step();
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(3), 1);

  // Both counts live in the store and not in the scene, so the second build takes each from 1 to
  // 2.
  Replay(LEVEL, 3);
  Step();
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(3), 2);
  EXPECT_EQ(CUtils::GetNumofEnterScene(MainController::SCENE_NAME), 2);
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(4), 0) << "only the level played counts";
}

TEST_F(LevelStartTest, ALevelThatFailsToLoadCountsNoAttempt) {
  MainController& level = Play(R"({"paths": []})", 3);
  Step();
  // Checked first, because a count of 0 would also be seen if the level had loaded but not started
  // yet.
  ASSERT_FALSE(level.loadError.empty());
  EXPECT_EQ(Nimbrel::Utils::GetNumAttempts(3), 0);
}

TEST_F(LevelStartTest, TheLevelsTrackStartsASecondInAndTheSceneItselfAsksForNone) {
  Music& music = Music::AddTo(scene->CreateObject("Music"), audio, std::make_shared<frontendtest::NamedClips>());
  music.currentType = Music::Type::Home;  // the map's music, still on as the level begins
  Play(LEVEL, 3);
  // A condition that is never true makes StepUntil run its whole time. This stops at 0.95 s, just
  // short of the second at which the track starts; the next wait goes on to 1.95 s.
  StepUntil([] { return false; }, 0.95);
  EXPECT_FALSE(music.IsChanging()) << "the scene's own music is none: nothing changes at the start";
  EXPECT_EQ(music.currentType, Music::Type::Home);
  StepUntil([] { return false; }, 1.0);
  const Music::Type playing = music.currentType;
  EXPECT_TRUE(playing == Music::Type::Main1 || playing == Music::Type::Main2 || playing == Music::Type::Main3)
      << static_cast<int>(playing);
}

TEST(LevelMusicTest, EachOfTheThreeTracksIsAsLikely) {
  // The fixed seed gives the same draws on each run. With 3000 draws a track is expected 1000
  // times, and the strict bounds accept 851 to 1149. The standard deviation is about 26, so an
  // even choice stays well inside them.
  engine::Random::Seed(3);
  std::map<Music::Type, int> picked;
  constexpr int DRAWS = 3000;
  for (int i = 0; i < DRAWS; ++i) ++picked[MainController::ChooseLevelMusic()];
  ASSERT_EQ(picked.size(), 3u);
  for (Music::Type type : {Music::Type::Main1, Music::Type::Main2, Music::Type::Main3}) {
    EXPECT_GT(picked[type], DRAWS / 3 - 150) << static_cast<int>(type);
    EXPECT_LT(picked[type], DRAWS / 3 + 150) << static_cast<int>(type);
  }
}

TEST_F(LevelStartTest, TheScoreBarTakesTheLevelsStarTargets) {
  MainController& level = Play(
      R"({"score": 1000, "targetsPercent": [0.2, 0.5], "paths": [[[0, 30], [0, -30]]], "attacks": [{"listBalls": "1 2 3"}]})",
      3);
  Step();
  ASSERT_TRUE(level.progress);
  EXPECT_EQ(level.progress->targetsPercent, (std::vector<float>{0.2f, 0.5f}));
  // The targets lie at 200 and 500 points of 1000. A score of 250 passes the first, and the next
  // 250 lands on 500 exactly, which already counts as reached.
  level.AddScore(250);
  EXPECT_EQ(level.progress->GetReachedTarget(), 1);
  level.AddScore(250);
  EXPECT_EQ(level.progress->GetReachedTarget(), 2) << "both of the level's two targets";
}

TEST_F(LevelStartTest, ALevelWithoutTargetsKeepsTheUsualThree) {
  MainController& level = Play(LEVEL, 3);
  Step();
  ASSERT_TRUE(level.progress);
  EXPECT_EQ(level.progress->targetsPercent, CProgress::DEFAULT_TARGETS);
}

TEST_F(LevelStartTest, TheSwapTipsLevelShowsIt) {
  Play(LEVEL, 5);
  Step();
  ASSERT_TRUE(GuideController::instance);
  EXPECT_TRUE(GuideController::instance->IsShowing(Guide::Type::TipSwitchBalls));
}

// Touching the cannon, or the desktop's swap key, swaps the balls and puts the plain swap
// tip away.
struct SwapCase {
  const char* name;
  // Swaps; `step` runs one frame of the scene.
  std::function<void(const std::function<void()>& step)> swap;
};

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class SwapTipTest : public LevelStartTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTipTest, ASwapAtTheCannonPutsTheSwapTipAway) {
  Play(LEVEL, 3);
  ASSERT_TRUE(StepUntil([] { return BallShooter::instance && BallShooter::instance->Next(); }, 3));
  GuideController& tips = *GuideController::instance;
  // Put up by hand, so the test does not depend on which level brings this tip.
  tips.Show(Guide::Type::SwitchBalls);
  ASSERT_TRUE(tips.IsShowing(Guide::Type::SwitchBalls));
  // The pointer is kept from before the swap: the same ball, not just one of the same kind, must
  // then be in the next place.
  Sphere* current = BallShooter::instance->Current();
  GetParam().swap([this] { Step(); });
  EXPECT_EQ(BallShooter::instance->Next(), current) << "the balls swapped";
  EXPECT_FALSE(tips.IsShowing(Guide::Type::SwitchBalls)) << "and the tip that asks for it went";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwapTipTest,
    ::testing::Values(SwapCase{"TouchTheCannon",
                               [](const std::function<void()>&) {
                                 // Press and release with no frame between them, so this way
                                 // leaves `step` unused.
                                 BallShooter::instance->OnCannonPointerDown();
                                 BallShooter::instance->OnCannonPointerUp();
                               }},
                      SwapCase{"SwapKey",
                               [](const std::function<void()>& step) {
                                 engine::PointerFrame frame;
                                 frame.swap = true;
                                 // The input is static. The key has to be set before the frame
                                 // that reads it, and the Reset keeps it from staying down for
                                 // later frames.
                                 engine::Input::BeginStep(frame);
                                 step();
                                 engine::Input::Reset();
                               }}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace playtest
