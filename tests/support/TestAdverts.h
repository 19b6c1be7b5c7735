#pragma once
// Adverts the tests drive by hand: one loads, never loads or fails to load as asked, and a
// shown one stays on until the test completes it (reward, then close) or closes it early.
// TestAdvertProvider (tests/support/TestAdvertProvider.h) makes them for the advert service;
// FakeAdverts stands in for the service itself where only the scenes are under test.
#include <memory>
#include <string>
#include <vector>

#include "kit/outlets/AdvertOutlet.h"

namespace testsupport {

enum class AdvertFill { Loads, NeverLoads, FailsToLoad };

class TestAdvert : public Advert {
 public:
  bool IsLoaded() const override { return loaded && !destroyed; }
  void Show() override {
    if (IsLoaded()) ++shown;
  }
  void Destroy() override { destroyed = true; }

  void FinishLoading(AdvertFill fill) {
    if (fill == AdvertFill::Loads) {
      loaded = true;
      onLoaded.Invoke();
    } else if (fill == AdvertFill::FailsToLoad) {
      onFailedToLoad.Invoke("test: no fill");
    }
  }
  void Complete() {
    onUserEarnedReward.Invoke();
    onClosed.Invoke();
  }
  void CloseEarly() { onClosed.Invoke(); }

  bool loaded = false;
  bool destroyed = false;
  int shown = 0;
};

// The advert service's outlet with no provider behind it: a rewarded video per request.
class FakeAdverts : public AdvertOutlet {
 public:
  FakeAdverts() { current = this; }
  ~FakeAdverts() override {
    if (current == this) current = nullptr;
  }
  void ShowBanner() override { ++banners; }
  void HideBanner() override { ++hidden; }
  bool isHasBanner() const override { return banners > hidden; }
  void ShowInterstitial() override { ++interstitials; }
  void RequestRewardBasedVideo() override {
    video = std::make_shared<TestAdvert>();
    video->FinishLoading(fill);
    ++videoRequests;
  }
  void ShowRewardBasedVideo() override {
    if (!video || !video->IsLoaded()) return;
    shownVideos.push_back(video);
    video->Show();
    RequestRewardBasedVideo();
  }
  std::shared_ptr<Advert> RewardedAd() const override { return video; }
  int AdPeriod() const override { return adPeriod; }
  int RewardedVideoPeriod() const override { return 300; }

  AdvertFill fill = AdvertFill::Loads;
  std::shared_ptr<TestAdvert> video;
  std::vector<std::shared_ptr<TestAdvert>> shownVideos;
  int banners = 0, hidden = 0, interstitials = 0, videoRequests = 0;
  int adPeriod = 60;
};

}  // namespace testsupport
