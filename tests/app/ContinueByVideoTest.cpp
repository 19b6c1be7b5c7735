// The continue offer's video in the real play scene: the fifth ball in the hole opens the
// offer, its video button is pressed as a player presses it, the advert service shows the
// provider's video, and a video watched to the end closes the offer, rolls the chain back
// and lets the level play on. With no video loaded the press says so and pays nothing.
#include <memory>
#include <string>

#include "chain/SphereController.h"
#include "kit/dialogs/Toast.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/RewardedButton.h"
#include "play/dialogs/VideoBack.h"
#include "services/AdmobController.h"
#include "tests/app/HeadlessSession.h"
#include "tests/support/TestAdvertProvider.h"

namespace apptest {
namespace {

using testsupport::AdvertFill;

// One short path straight down the field: with nobody shooting, five balls are in the hole
// within seconds, and more wait behind them.
const char* const QUICK_LOSS = R"({
  "paths": [[[0, 8], [0, -8]]],
  "attacks": [{"listBalls": "1 2 3 4 5 1 2 3 4 5 1 2 3 4 5 1 2"}]
})";
constexpr int RUBIES = 4;

class ContinueByVideoTest : public HeadlessSession {
 protected:
  void SetUp() override {
    HeadlessSession::SetUp();
    if (HasFatalFailure()) return;
    // Past the first level's lesson, whose hand would hold the chain until a shot.
    Nimbrel::Utils::SetGuideDone("TapToShoot");
    CurrencyController::SetBalance(RUBIES);
  }

  // Plays until the offer stands still over the level and presses its video button, with
  // the provider's videos filled as `fill` says.
  void PressTheOffersVideo(AdvertFill fill) {
    provider->fill = fill;
    AdmobController& adverts = scene->CreateObject("Services").AddComponent<AdmobController>();
    adverts.SetProvider(provider);
    Play(QUICK_LOSS);
    ASSERT_TRUE(StepUntil([] { return Showing(DialogType::PromoteQuit); }, 60)) << main->numBallFallHoles;
    ASSERT_EQ(main->numBallFallHoles, MainController::CONTINUE_OFFER_BALLS);
    Run(VideoBack::PAUSE_DELAY + 0.1f);
    ASSERT_TRUE(GameState::pauseGame);
    ASSERT_TRUE(VideoBack::instance && VideoBack::instance->videoButton);
    ASSERT_TRUE(VideoBack::instance->videoButton->ActiveInHierarchy());
    Tap(*VideoBack::instance->videoButton);
  }
  // Where the chain's ball nearest the hole is, down the path.
  float LeadBallHeight() const {
    const SphereController& chain = *main->sphereControllers.at(0);
    return chain.spheres.front()->Object().Position().y;
  }

  std::shared_ptr<testsupport::TestAdvertProvider> provider = std::make_shared<testsupport::TestAdvertProvider>();
};

TEST_F(ContinueByVideoTest, AWatchedVideoClosesTheOfferRollsTheChainBackAndTheLevelPlaysOn) {
  PressTheOffersVideo(AdvertFill::Loads);
  if (HasFatalFailure()) return;
  const auto videos = provider->Shown(AdvertKind::Rewarded);
  ASSERT_EQ(videos.size(), 1u) << "the press shows the loaded video";
  EXPECT_EQ(RewardedButton::VideoClick(), RewardedButton::VIDEO_CLICK_FROM_CONTINUE);
  Run(1);
  EXPECT_TRUE(Showing(DialogType::PromoteQuit)) << "nothing is paid while the video plays";
  EXPECT_FALSE(GameState::IsBackwarding());

  const float atTheHole = LeadBallHeight();
  videos[0]->Complete();
  EXPECT_EQ(RewardedButton::VideoClick(), 0);
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_TRUE(GameState::IsBackwarding());
  Run(1);
  EXPECT_FALSE(Showing(DialogType::PromoteQuit));
  EXPECT_GT(LeadBallHeight(), atTheHole + 0.5f) << "the chain rolls back from the hole";
  EXPECT_EQ(CurrencyController::GetBalance(), RUBIES) << "a video continue costs no rubies";
  ASSERT_EQ(Events("continue").size(), 1u);
  EXPECT_EQ(Events("continue")[0]["how"], "video");

  // The level goes on: once the backward run is over the chain comes down again, and with
  // nobody shooting the eighth ball in the hole ends it.
  ASSERT_TRUE(StepUntil([&] { return main->status == MainController::Status::Completed; }, 60));
  EXPECT_EQ(main->endReason, "hole");
  EXPECT_EQ(main->numBallFallHoles, MainController::LOSING_BALLS);
  EXPECT_EQ(Events("continue_offer").size(), 1u) << "the offer is made once a level";
}

TEST_F(ContinueByVideoTest, WithNoVideoLoadedThePressSaysSoAndNothingIsPaid) {
  PressTheOffersVideo(AdvertFill::FailsToLoad);
  if (HasFatalFailure()) return;
  ASSERT_NE(Toast::instance.Get(), nullptr);
  EXPECT_EQ(Toast::instance->ShownMessage(), VideoBack::NO_VIDEO);
  EXPECT_TRUE(provider->Shown(AdvertKind::Rewarded).empty());
  EXPECT_EQ(RewardedButton::VideoClick(), 0);
  Run(2);
  EXPECT_TRUE(Showing(DialogType::PromoteQuit)) << "the offer stays for another answer";
  EXPECT_TRUE(GameState::pauseGame);
  EXPECT_FALSE(GameState::IsBackwarding());
  EXPECT_EQ(main->numBallFallHoles, MainController::CONTINUE_OFFER_BALLS);
  EXPECT_EQ(CurrencyController::GetBalance(), RUBIES);
  EXPECT_TRUE(Events("continue").empty());
}

}  // namespace
}  // namespace apptest
