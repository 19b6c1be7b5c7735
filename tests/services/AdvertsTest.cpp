// The advert service: the pacing gates over their boundaries, rewarded videos that complete,
// close early or fail to load, and the game's own provider's countdown card.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/CurrencyController.h"
#include "screens/map/RewardedButtonmap.h"
#include "services/AdmobController.h"
#include "services/OwnAdvertCard.h"
#include "services/OwnAdvertProvider.h"
#include "tests/support/PrefsTestSupport.h"
#include "tests/support/TestAdvertProvider.h"
#include "tests/support/TestAdverts.h"

namespace {

using testsupport::AdvertFill;
using testsupport::TestAdvert;
using testsupport::TestAdvertProvider;

// Two clocks run side by side here: the pacing gates read the wall clock, which moves only when a
// test sets or advances it, while loads and countdowns run on scene steps. A test that needs time
// to pass has to move the right one.
class AdvertsTest : public prefstest::PrefsTest {
 protected:
  void SetUp() override {
    PrefsTest::SetUp();
    engine::WallClock::Install(&clock);
    engine::Time::Reset();
  }
  void TearDown() override {
    // The installed clock is a member of this fixture, so it is taken out before the fixture is
    // destroyed; otherwise a pointer to a dead clock would stay behind for the next test.
    engine::WallClock::Install(nullptr);
    PrefsTest::TearDown();
  }
  // Builds a controller with a 60 s interstitial period and a 300 s rewarded one. The config and
  // the provider are both set before the first scene step, so whatever the controller does in that
  // frame already sees them.
  AdmobController& Controller(std::shared_ptr<AdvertProvider> provider) {
    auto& controller = scene.CreateObject("Adverts").AddComponent<AdmobController>();
    controller.config.adPeriod = 60;
    controller.config.rewardedVideoPeriod = 300;
    controller.config.admob.androidRewarded = "rewarded-id";
    controller.config.admob.androidInterstitial = "interstitial-id";
    controller.SetProvider(std::move(provider));
    scene.Step();
    return controller;
  }
  // Sixty steps count as one second and a part of a step is cut off, so Run(0.6f) makes 36 steps.
  // The manual wall clock stays where it is.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) scene.Step();
  }

  engine::ManualWallClock clock{1'700'000'000};
  engine::Scene scene{"Adverts"};
};

TEST_F(AdvertsTest, TheBannerGateOpensAtMostOnceInTenSeconds) {
  Controller(std::make_shared<TestAdvertProvider>());
  // Seconds after the first opening, and whether the gate opens then.
  const struct {
    double at;
    // The gate's state carries over from row to row, so their order matters. After the opening at
    // 11, 20.9 is only 9.9 s later and stays shut, while 21 is exactly 10 s later and opens. The
    // refused asks at 5 and 9.9 must not restart the wait, or 11 would be refused too.
    bool opens;
  } cases[] = {{0, true}, {5, false}, {9.9, false}, {11, true}, {20.9, false}, {21, true}};
  for (const auto& c : cases) {
    clock.Set(1'700'000'000 + c.at);
    EXPECT_EQ(CUtils::enoughTimeToShowBannerAds(), c.opens) << c.at;
  }
}

TEST_F(AdvertsTest, TheInterstitialGateOpensOnAFreshInstallAndThenByTheConfiguredPeriod) {
  auto provider = std::make_shared<TestAdvertProvider>();
  AdmobController& controller = Controller(provider);
  // This has to be checked before the gate is asked: the first opening itself stores the current
  // time under the key.
  EXPECT_FALSE(CPlayerPrefs::HasKey(CUtils::INISITIAL_TIME_TO_SHOW));
  EXPECT_TRUE(CUtils::enoughTimeToShowInisitialsAds());
  EXPECT_DOUBLE_EQ(CPlayerPrefs::GetDouble(CUtils::INISITIAL_TIME_TO_SHOW), clock.Now());
  clock.Advance(30);
  EXPECT_FALSE(CUtils::enoughTimeToShowInisitialsAds());
  // Now 59.5 s after the opening, still short of the 60 s period; the next advance makes it 61.
  // The two refusals in between leave the stored time alone.
  clock.Advance(29.5);
  EXPECT_FALSE(CUtils::enoughTimeToShowInisitialsAds());
  clock.Advance(1.5);
  ASSERT_TRUE(CUtils::enoughTimeToShowInisitialsAds());
  // Held here because showing makes the controller replace its interstitial; without this copy
  // there would be nothing to compare the new one with.
  const std::shared_ptr<TestAdvert> shown = provider->made[0].advert;
  controller.ShowInterstitial();
  EXPECT_EQ(shown->shown, 1);
  EXPECT_NE(controller.interstitial, shown) << "the next one is asked for at once";
}

// With no controller in the scene the gate refuses and stores nothing, so the free opening of a
// fresh install is not used up.
TEST_F(AdvertsTest, WithNoAdvertServiceTheInterstitialGateStaysClosed) {
  EXPECT_FALSE(CUtils::enoughTimeToShowInisitialsAds());
  EXPECT_FALSE(CPlayerPrefs::HasKey(CUtils::INISITIAL_TIME_TO_SHOW));
}

TEST_F(AdvertsTest, DialogBannersComeThroughTheGateAndGoWithTheDialog) {
  auto provider = std::make_shared<TestAdvertProvider>();
  AdmobController& controller = Controller(provider);
  CUtils::ShowBannerAd();
  ASSERT_TRUE(controller.isHasBanner());
  const auto first = controller.bannerView;
  clock.Advance(5);
  CUtils::ShowBannerAd();
  EXPECT_EQ(controller.bannerView, first) << "a second dialog 5 s later makes no banner";
  CUtils::CloseBannerAd();
  EXPECT_FALSE(controller.isHasBanner());
  EXPECT_TRUE(std::static_pointer_cast<TestAdvert>(first)->destroyed);
  // 5 s and 6 s make 11 s since the first banner, so the gate opens again. Had the refused request
  // at 5 s counted, only 6 s would have passed.
  clock.Advance(6);
  CUtils::ShowBannerAd();
  EXPECT_TRUE(controller.isHasBanner());
}

TEST_F(AdvertsTest, TheMapsVideoPaysSixRubiesWhenWatchedAndNothingWhenClosedEarlyOrNotLoaded) {
  const struct {
    const char* name;
    AdvertFill fill;
    bool completes;
    int paid;
  } cases[] = {
      {"watched", AdvertFill::Loads, true, 6},
      {"closed early", AdvertFill::Loads, false, 0},
      {"never loads", AdvertFill::NeverLoads, true, 0},
      {"fails to load", AdvertFill::FailsToLoad, true, 0},
  };
  for (const auto& c : cases) {
    auto provider = std::make_shared<TestAdvertProvider>();
    provider->fill = c.fill;
    AdmobController& controller = Controller(provider);
    auto& button = scene.CreateObject("FreeRubies").AddComponent<RewardedButtonmap>();
    scene.Step();
    // Set afresh for each row, so a payment from the row before cannot leak into this one.
    CurrencyController::SetBalance(10);
    // Taken before the click, so the checks below look at the very advert the button had to show,
    // whatever the controller holds afterwards.
    const auto video = std::static_pointer_cast<TestAdvert>(controller.rewardedAd);
    button.OnClick();
    // An advert that never loaded is not shown, so there is nothing to finish; for those rows the
    // completes flag plays no part.
    if (video->shown > 0) {
      if (c.completes)
        video->Complete();
      else
        video->CloseEarly();
    }
    EXPECT_EQ(CurrencyController::GetBalance(), 10 + c.paid) << c.name;
    EXPECT_EQ(video->shown, c.fill == AdvertFill::Loads ? 1 : 0) << c.name;
    scene.Destroy(button.Object());
    scene.Destroy(controller.Object());
    // A step after the destroy calls lets the old button and controller go before the next row
    // makes its own pair.
    scene.Step();
  }
}

TEST_F(AdvertsTest, TheGamesOwnVideoCountsDownAndPaysOnlyWhenItEnds) {
  for (const bool watched : {true, false}) {
    AdvertSettings settings;
    settings.loadDelaySeconds = 0.5;
    settings.videoSeconds = 3;
    AdmobController& controller = Controller(std::make_shared<OwnAdvertProvider>(settings, nullptr));
    auto& button = scene.CreateObject("FreeRubies").AddComponent<RewardedButtonmap>();
    CurrencyController::SetBalance(0);
    scene.Step();
    ASSERT_FALSE(controller.rewardedAd->IsLoaded()) << "still loading";
    // 36 steps are 0.6 s, just past the 0.5 s load delay.
    Run(0.6f);
    ASSERT_TRUE(controller.rewardedAd->IsLoaded());
    button.OnClick();
    engine::GameObject* card = scene.Find("AdvertCard");
    ASSERT_NE(card, nullptr);
    OwnAdvertCard* countdown = card->GetComponent<OwnAdvertCard>();
    // 3.2 s runs past the 3 s video, and 2 s leaves it a second short.
    Run(watched ? 3.2f : 2.0f);
    // Read before closing: the card is gone after the step that follows Close, and this pointer
    // with it.
    EXPECT_EQ(countdown->Completed(), watched);
    countdown->Close();
    scene.Step();
    EXPECT_EQ(scene.Find("AdvertCard"), nullptr);
    EXPECT_EQ(CurrencyController::GetBalance(), watched ? 6 : 0) << (watched ? "watched" : "closed early");
    scene.Destroy(button.Object());
    scene.Destroy(controller.Object());
    scene.Step();
  }
}

TEST_F(AdvertsTest, TheGamesOwnProviderFillsByItsRateAndReportsTheRestAsFailedLoads) {
  for (const double rate : {0.0, 0.5, 1.0}) {
    AdvertSettings settings;
    settings.fillRate = rate;
    settings.loadDelaySeconds = 0;
    OwnAdvertProvider provider(settings, nullptr);
    engine::GameObject& host = scene.CreateObject("Host");
    int loaded = 0, failed = 0;
    std::vector<std::shared_ptr<Advert>> adverts;
    // Declared after the counters and the adverts, so the subscriptions are destroyed first, while
    // all they refer to is still alive.
    std::vector<engine::Subscription> watches;
    for (int i = 0; i < 10; ++i) {
      adverts.push_back(provider.Load(host, AdvertKind::Interstitial, "id", {}));
      // Subscribing after Load is early enough even with no delay, because the result is reported
      // in a later scene step and not inside Load.
      watches.push_back(adverts.back()->onLoaded.Subscribe([&loaded] { ++loaded; }));
      watches.push_back(adverts.back()->onFailedToLoad.Subscribe([&failed](const std::string&) { ++failed; }));
    }
    scene.Step();
    scene.Step();
    // The split is expected exactly and not on average: a rate of 0.5 gives 5 loaded and 5 failed
    // out of ten.
    EXPECT_EQ(loaded, static_cast<int>(rate * 10)) << rate;
    EXPECT_EQ(failed, 10 - static_cast<int>(rate * 10)) << rate;
    scene.Destroy(host);
    scene.Step();
  }
}

}  // namespace
