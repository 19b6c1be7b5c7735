// The continue offer: six rubies buy a backward run and the level plays on; with fewer the
// player is told so and the shop opens; giving up ends the level.
#include <string>
#include <vector>

#include "kit/store/CurrencyController.h"
#include "play/dialogs/ShopDialog.h"
#include "play/dialogs/RewardedButton.h"
#include "play/dialogs/VideoBack.h"
#include "tests/support/TestAdverts.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

// The offer is registered under DialogType::PromoteQuit, so the tests open it and ask for it by
// that type.
class VideoBackTest : public LevelDialogsTest {
 protected:
  VideoBack& OpenOffer() { return Open<VideoBack>(DialogType::PromoteQuit); }
};

// The instance pointer must be set by opening the offer, since the video tests reach the offer
// through it. The pause has the shop's timing: absent at 0.4 seconds, present at 0.55.
TEST_F(VideoBackTest, RegistersItselfAndStopsTheLevelHalfASecondAfterOpening) {
  VideoBack& offer = OpenOffer();
  EXPECT_EQ(VideoBack::instance.Get(), &offer);
  Run(0.4f);
  EXPECT_FALSE(GameState::pauseGame);
  Run(0.15f);
  EXPECT_TRUE(GameState::pauseGame);
}

// The balance is exactly the price, so the first tap leaves 0. If the second tap counted as well,
// it would find too few rubies and open the shop, and a dialog would still be showing at the end.
TEST_F(VideoBackTest, SixRubiesOfSixPayForTheContinue) {
  CurrencyController::SetBalance(6);
  VideoBack& offer = OpenOffer();
  Run(0.6f);
  engine::GameObject& pay = Child(offer, "Rubies");
  Tap(pay);
  Tap(pay);
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  EXPECT_EQ(level.backwardAds, 1);
  // The level is released by the payment, before the offer has finished closing.
  EXPECT_FALSE(GameState::pauseGame);
  ASSERT_EQ(level.Traced("continue").size(), 1u);
  EXPECT_EQ(level.Traced("continue")[0]["how"], "rubies");
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing());
  EXPECT_FALSE(GameState::pauseGame);
  // A second tap during the closing sold nothing more.
  EXPECT_EQ(level.backwardAds, 1);
}

// Five is one ruby short. The tap must leave the rubies alone, tell the player and put the shop in
// place of the offer, all without a continue.
TEST_F(VideoBackTest, FiveRubiesAreNotEnoughTheShopOpensInsteadAndTheLevelStaysStill) {
  CurrencyController::SetBalance(5);
  VideoBack& offer = OpenOffer();
  Run(0.6f);
  Tap(Child(offer, "Rubies"));
  EXPECT_EQ(CurrencyController::GetBalance(), 5);
  EXPECT_EQ(level.backwardAds, 0);
  EXPECT_EQ(ToastShown(), "Not enough rubies, please buy more.");
  EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::Shop));
  // The shop pauses the level in its turn: the chains never get going in between.
  for (int i = 0; i < 60; ++i) {
    Step();
    EXPECT_TRUE(GameState::pauseGame) << i;
  }
  // Nothing was paid, so no continue may appear in the trace.
  EXPECT_TRUE(level.Traced("continue").empty());
}

// The balance would pay for a continue, so keeping all 20 rubies shows that giving up does not go
// through the payment. The level is ended once, with its own reason.
TEST_F(VideoBackTest, GivingUpEndsTheLevel) {
  CurrencyController::SetBalance(20);
  VideoBack& offer = OpenOffer();
  Run(0.6f);
  Tap(Child(offer, "GiveUp"));
  EXPECT_EQ(level.completes, 1);
  EXPECT_EQ(level.endReasons, std::vector<std::string>{"gave_up"});
  EXPECT_EQ(CurrencyController::GetBalance(), 20);
  Run(0.5f);
  EXPECT_FALSE(Dialogs().IsDialogShowing(DialogType::PromoteQuit));
}

TEST_F(VideoBackTest, ClosingItAnyOtherWayLetsTheLevelRunOnUnpaid) {
  CurrencyController::SetBalance(20);
  // Closed once the level stands still, and just before (still hiding when the half
  // second is up).
  for (const float openFor : {0.6f, 0.37f}) {
    SCOPED_TRACE(openFor);
    OpenOffer();
    Run(openFor);
    PressBack();
    Run(0.5f);
    EXPECT_FALSE(Dialogs().IsDialogShowing());
    EXPECT_FALSE(GameState::pauseGame);
  }
  // Checked after both passes, so that neither the early nor the late closing may have continued,
  // ended or charged for the level.
  EXPECT_EQ(level.backwardAds, 0);
  EXPECT_EQ(level.completes, 0);
  EXPECT_EQ(CurrencyController::GetBalance(), 20);
}

TEST_F(VideoBackTest, WithNoLevelToContinueNothingIsSold) {
  CurrencyController::SetBalance(6);
  VideoBack& offer = OpenOffer();
  // The level is taken away after the offer has opened, so the tap itself has to notice that there
  // is none. Six rubies would be enough, which leaves the missing level as the cause of the
  // refusal; the offer stays open.
  LevelDialogsOutlet::current = nullptr;
  Tap(Child(offer, "Rubies"));
  EXPECT_EQ(CurrencyController::GetBalance(), 6);
  EXPECT_TRUE(offer.isShowing);
}

// The continue by rewarded video, over a stand-in advert service.
class VideoContinueTest : public VideoBackTest {
 protected:
  void SetUp() override {
    VideoBackTest::SetUp();
    // A video is asked for before an offer opens, so that its button has one to show.
    adverts.RequestRewardBasedVideo();
  }
  // Opens the offer and taps its video button; the video shown, if any.
  std::shared_ptr<testsupport::TestAdvert> WatchFromOffer() {
    // Returns the video still running, so the test decides whether it is completed or closed
    // early. The list keeps the videos shown so far, hence the last one is taken; null means that
    // none has been shown in this test.
    VideoBack& offer = OpenOffer();
    Run(0.6f);
    EXPECT_TRUE(offer.videoButton && offer.videoButton->ActiveInHierarchy());
    Tap(*offer.videoButton);
    return adverts.shownVideos.empty() ? nullptr : adverts.shownVideos.back();
  }
  // The fill decides what becomes of a requested video, so a test that changes it makes a new
  // request afterwards.
  testsupport::FakeAdverts adverts;
};

// The click mark tells what a finished video pays for. It is set by the tap on the offer, and a
// completed video then gives a continue and leaves the 2 rubies as they were.
TEST_F(VideoContinueTest, AWatchedVideoContinuesTheLevelPaysNoRubiesAndClearsTheMark) {
  CurrencyController::SetBalance(2);
  const auto video = WatchFromOffer();
  ASSERT_TRUE(video);
  EXPECT_EQ(RewardedButton::VideoClick(), RewardedButton::VIDEO_CLICK_FROM_CONTINUE);
  // Showing the video earns nothing yet; the reward comes with its completion.
  EXPECT_EQ(level.backwardAds, 0);
  video->Complete();
  EXPECT_EQ(level.backwardAds, 1);
  EXPECT_EQ(CurrencyController::GetBalance(), 2);
  // A mark left behind would make a later video count as a continue although it was not started
  // from the offer.
  EXPECT_EQ(RewardedButton::VideoClick(), 0);
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_FALSE(VideoBack::instance->isShowing);
  ASSERT_EQ(level.Traced("continue").size(), 1u);
  EXPECT_EQ(level.Traced("continue")[0]["how"], "video");
}

// Closing early clears the mark just as completion does, but gives no reward, and the level stays
// paused behind the open offer.
TEST_F(VideoContinueTest, AVideoClosedEarlyLeavesTheOfferOpenAndUnpaid) {
  const auto video = WatchFromOffer();
  ASSERT_TRUE(video);
  video->CloseEarly();
  EXPECT_EQ(level.backwardAds, 0);
  EXPECT_EQ(RewardedButton::VideoClick(), 0);
  EXPECT_TRUE(VideoBack::instance->isShowing);
  EXPECT_TRUE(GameState::pauseGame);
}

TEST_F(VideoContinueTest, WithNoVideoLoadedThePlayerIsToldAndANewOneIsAskedFor) {
  for (const auto fill : {testsupport::AdvertFill::NeverLoads, testsupport::AdvertFill::FailsToLoad}) {
    adverts.fill = fill;
    // Requested again under the new fill, since the video from SetUp was asked for under the
    // earlier one.
    adverts.RequestRewardBasedVideo();
    const int requests = adverts.videoRequests;
    EXPECT_EQ(WatchFromOffer(), nullptr);
    EXPECT_EQ(ToastShown(), std::string(VideoBack::NO_VIDEO));
    // More requests than before the offer opened show that the failed attempt led to a new one.
    EXPECT_GT(adverts.videoRequests, requests);
    EXPECT_EQ(RewardedButton::VideoClick(), 0);
    EXPECT_EQ(level.backwardAds, 0);
    // Closed by hand because the offer stays open without a video; the next pass then starts with
    // a fresh offer.
    VideoBack::instance->Close();
    Run(0.5f);
  }
}

TEST_F(VideoContinueTest, AVideoNotFromTheOfferPaysSixRubies) {
  CurrencyController::SetBalance(1);
  // With the mark at 0 the video is not a continue, so its reward is rubies: 1 + 6 = 7.
  RewardedButton::SetVideoClick(0);
  OpenOffer();
  Run(0.6f);
  ASSERT_TRUE(RewardedButton::instance);
  // Clicks the rewarded button itself rather than the offer's video button, which would set the
  // mark.
  RewardedButton::instance->OnClick();
  ASSERT_EQ(adverts.shownVideos.size(), 1u);
  adverts.shownVideos[0]->Complete();
  EXPECT_EQ(CurrencyController::GetBalance(), 7);
  EXPECT_EQ(level.backwardAds, 0);
}

// The pause is lifted with the click, while the scene is checked after the closing time; exactly
// one load, of scene 2, may have happened.
TEST_F(VideoBackTest, ReplayPlaysTheLevelAgain) {
  VideoBack& offer = OpenOffer();
  Run(0.6f);
  offer.ReplayClick();
  EXPECT_FALSE(GameState::pauseGame);
  Run(0.5f);
  EXPECT_EQ(outlet.loadedScenes, std::vector<int>{2});
}

}  // namespace
}  // namespace leveltest
