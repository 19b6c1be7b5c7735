/*
 * Keeps one current advert of each kind, loads it through the provider and shows it on request.
 * Showing an interstitial or a rewarded video moves it to a list of adverts on screen and at once
 * loads its successor into the current slot. Banners work differently: each show destroys the old
 * one and loads anew. Without a provider the requests do nothing, so it must be set before Start
 * makes the first ones.
 */
#include "services/AdmobController.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/Timer.h"
#include "engine/render/Screen.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/scenes/CUtils.h"
#include "services/ConfigController.h"

namespace {

engine::Subscription LogFailures(Advert& advert, std::string what) {
  return advert.onFailedToLoad.Subscribe(
      [what = std::move(what)](const std::string& reason) { spdlog::warn("{} did not load: {}", what, reason); });
}

}  // namespace

void AdmobController::Awake() {
  instance = this;
  AdvertOutlet::current = this;
}

void AdmobController::Start() {
  const glm::ivec2 screen = engine::Screen::Size();
  // For example, 1920 by 1080 held upright gives 1.7778, stored as 1.78. A width of zero skips the
  // division and leaves aspect at 0.
  if (screen.x > 0) aspect = std::round(static_cast<float>(screen.y) / static_cast<float>(screen.x) * 100.0f) / 100.0f;
  // Dialogs bring the banner through the scene loader.
  if (SceneLoader* loader = SceneLoader::instance.Get()) {
    loader->onShowBanner = [] { CUtils::ShowBannerAd(); };
    loader->onCloseBanner = [] { CUtils::CloseBannerAd(); };
  }
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdmobController::OnDestroy() {
  // Adverts on screen are no longer in the three current slots, so they need the second loop.
  for (const auto& advert : {bannerView, interstitial, rewardedAd})
    if (advert) advert->Destroy();
  for (const auto& advert : showing_) advert->Destroy();
  // Cleared only if it still points here, so a service that has taken over the outlet since is not
  // unhooked.
  if (AdvertOutlet::current == this) AdvertOutlet::current = nullptr;
  if (instance == this) instance.Reset();
  if (SceneLoader* loader = SceneLoader::instance.Get()) {
    loader->onShowBanner = nullptr;
    loader->onCloseBanner = nullptr;
  }
}

// Looked up on every call, so the remote values take over as soon as that service exists, even if
// the local record was used before.
const GameConfig& AdmobController::Config() const {
  return ConfigController::instance ? ConfigController::Config() : config;
}

AdvertRequest AdmobController::CreateAdRequest() const {
  return {{"game"}, {{"npa", "1"}, {"color_bg", "9B30FF"}}};
}

void AdmobController::RequestInterstitial() {
  if (!provider_) return;
  const std::string& id = Config().admob.androidInterstitial;
  interstitial = provider_->Load(Object(), AdvertKind::Interstitial, id, {{}, {{"npa", "1"}}});
  // Replaces the watcher of the previous advert, so each slot has one watcher, for the advert it
  // holds now.
  interstitialFailed_ = LogFailures(*interstitial, "The interstitial");
  spdlog::info("RequestInterstitial adUnitId: {}", id);
}

void AdmobController::RequestRewardBasedVideo() {
  if (!provider_) return;
  const std::string& id = Config().admob.androidRewarded;
  rewardedAd = provider_->Load(Object(), AdvertKind::Rewarded, id, CreateAdRequest());
  rewardedFailed_ = LogFailures(*rewardedAd, "The rewarded video");
  spdlog::info("RequestRewardBasedVideo adUnitId: {}", id);
}

void AdmobController::ShowBanner() {
  if (!provider_) return;
  // The old banner is destroyed before its pointer is overwritten, so two are not left on screen.
  if (bannerView) bannerView->Destroy();
  bannerView = provider_->Load(Object(), AdvertKind::Banner, Config().admob.androidBanner, CreateAdRequest());
  bannerFailed_ = LogFailures(*bannerView, "The banner");
  // A banner shows as soon as it has loaded, unless it was hidden meanwhile.
  std::weak_ptr<Advert> banner = bannerView;
  bannerView->onLoaded.Subscribe(*this, [banner] {
    if (const auto shown = banner.lock()) shown->Show();
  });
  // Covers a banner that had already loaded when Load returned, before the handler above was
  // listening.
  if (bannerView->IsLoaded()) bannerView->Show();
}

void AdmobController::HideBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
  bannerFailed_ = {};
}

void AdmobController::ShowInterstitial() {
  if (!interstitial || !interstitial->IsLoaded()) return;
  // RequestInterstitial overwrites the member, so this copy keeps the advert to be shown.
  const std::shared_ptr<Advert> shown = interstitial;
  // Comes before Show, so that a close raised during Show is already listened for.
  KeepUntilClosed(shown);
  RequestInterstitial();
  try {
    shown->Show();
  } catch (const std::exception& error) {
    spdlog::warn("The interstitial could not be shown: {}", error.what());
  }
}

void AdmobController::ShowRewardBasedVideo() {
  if (!rewardedAd || !rewardedAd->IsLoaded()) return;
  const std::shared_ptr<Advert> shown = rewardedAd;
  // The next one is asked for first, so a video that ends at once finds its successor.
  KeepUntilClosed(shown);
  RequestRewardBasedVideo();
  shown->Show();
}

void AdmobController::KeepUntilClosed(const std::shared_ptr<Advert>& advert) {
  showing_.push_back(advert);
  std::weak_ptr<Advert> closing = advert;
  // Let go after the close has been told to everyone.
  advert->onClosed.Subscribe(*this, [this, closing] {
    // A delay of 0 puts the release in a timer call, outside the advert's own event: dropping the
    // last pointer there could destroy the advert while it is still raising onClosed.
    engine::Timer::Schedule(*this, 0, [this, closing] {
      // If the advert is already gone, lock() gives null, which matches no held entry, so a
      // repeated close removes nothing.
      std::erase_if(showing_, [&closing](const std::shared_ptr<Advert>& held) { return held == closing.lock(); });
    });
  });
}
