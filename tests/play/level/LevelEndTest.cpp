// The level's end through its dialogs in the real play scene: the continue offer, the
// result and the progress a win keeps.
#include "kit/dialogs/DialogController.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/GuideController.h"
#include "play/dialogs/VideoBack.h"
#include "play/hud/UltiMate.h"
#include "tests/play/StoredPlayFixture.h"

namespace playtest {
namespace {

const char* const FEW_BALLS = R"({"paths": [[[0, 2], [0, -2]]], "attacks": [{"listBalls": "1 2 3"}]})";
// The play scene over a fresh preference store, so what the level keeps can be read back.
class LevelEndTest : public StoredPlayTest {
 protected:
  CompleteDialog* Result() {
    DialogController* dialogs = DialogController::instance.Get();
    return dialogs ? dynamic_cast<CompleteDialog*>(dialogs->current.Get()) : nullptr;
  }
  // From now on the store reads what is on disk, as the next launch after a crash would.
  void ReadFromDisk() {
    engine::StoreOpenResult opened = engine::DeviceStore::Open(storeDir / engine::DeviceStore::FILE_NAME);
    ASSERT_TRUE(opened.store) << opened.error;
    onDisk = std::move(opened.store);
    CPlayerPrefs::Open(*onDisk, prefstest::TestSalts());
  }

  std::optional<engine::DeviceStore> onDisk;
};

TEST_F(LevelEndTest, AWonLevelKeepsItsStarsUnlocksTheNextAndShowsTheResult) {
  MainController& level = Play(FEW_BALLS, 1);
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 40));
  ASSERT_TRUE(level.isWin);
  ASSERT_TRUE(level.progress);
  EXPECT_EQ(level.progress->Current(), static_cast<float>(level.score)) << "the score bar follows the score";
  EXPECT_GE(level.numStars, 1) << "the end-of-path bonuses reach the first target";
  EXPECT_EQ(level.numStars, level.progress->GetReachedTarget());
  EXPECT_EQ(LevelController::GetNumStar(1, -1), level.numStars);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 2);

  CompleteDialog* result = Result();
  ASSERT_NE(result, nullptr) << "the result dialog opens at the end";
  EXPECT_TRUE(result->isWin);
  EXPECT_EQ(result->numStars, level.numStars);
  EXPECT_EQ(result->score, level.score);
}

TEST_F(LevelEndTest, AWonLevelsStarsAndUnlockAreOnDiskWhileTheResultShows) {
  MainController& level = Play(FEW_BALLS, 1);
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 40));
  ASSERT_TRUE(level.isWin);
  ASSERT_GE(level.numStars, 1);
  ASSERT_NE(Result(), nullptr);
  // No later save point comes: the game dies with the result on screen.
  ReadFromDisk();
  EXPECT_EQ(LevelController::GetNumStar(1, -1), level.numStars);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 2);
}

TEST_F(LevelEndTest, LevelStartSetsTheScoreBarAndShowsTheLevelsTipAndExplosionsChargeTheGauge) {
  MainController& level = Play(R"({"score": 3000, "paths": [[[0, 2], [0, -2]]], "attacks": [{"listBalls": "1 1 1"}]})", 2);
  Step();
  ASSERT_TRUE(level.progress);
  EXPECT_EQ(level.progress->maxProgress, 3000.0f);
  ASSERT_TRUE(GuideController::instance);
  EXPECT_TRUE(GuideController::instance->IsShowing(Guide::Type::TipSkipBall));
  ASSERT_TRUE(UltiMate::instance);
  const float before = UltiMate::instance->value;
  level.OnExplode(0, 3, 156);
  EXPECT_GT(UltiMate::instance->value, before);
}

TEST_F(LevelEndTest, ReplayingAnEarlierLevelDoesNotMoveTheUnlockedLevel) {
  LevelController::SetUnlockLevel(5);
  MainController& level = Play(FEW_BALLS, 2);
  ASSERT_TRUE(StepUntil([&] { return level.status == MainController::Status::Completed; }, 40));
  ASSERT_TRUE(level.isWin);
  EXPECT_EQ(LevelController::GetUnlockLevel(), 5);
  EXPECT_EQ(LevelController::GetNumStar(2, -1), level.numStars);
}

TEST_F(LevelEndTest, TheContinueOfferOpensItsDialogAndGivingUpLosesTheLevel) {
  // A player past the first level's lesson, whose hand would hold the chain until a shot.
  Nimbrel::Utils::SetGuideDone("TapToShoot");
  MainController& level = Play(SHORT_LEVEL, 1);
  ASSERT_TRUE(StepUntil([&] { return level.numBallFallHoles >= MainController::CONTINUE_OFFER_BALLS; }, 120));
  Step();
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::PromoteQuit));
  ASSERT_TRUE(VideoBack::instance);
  VideoBack::instance->DongOver();
  Step();
  EXPECT_EQ(level.status, MainController::Status::Completed);
  EXPECT_FALSE(level.isWin);
  EXPECT_EQ(level.endReason, "gave_up");
  EXPECT_EQ(LevelController::GetUnlockLevel(), 1) << "a lost level unlocks nothing";
  EXPECT_EQ(LevelController::GetNumStar(1, -1), -1);
  CompleteDialog* result = Result();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isWin);
}

}  // namespace
}  // namespace playtest
