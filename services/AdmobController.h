#pragma once
// The advert service: owns the current banner, interstitial and rewarded video, which its
// provider makes, and answers the scenes' AdvertOutlet. On its first frame it asks for an
// interstitial and a rewarded video; showing either asks for the next one at once. The unit
// ids (the "android" ones) and the interstitial period come from the remote configuration
// when it runs, else from the record given here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kit/outlets/AdvertOutlet.h"
#include "services/AdvertProvider.h"
#include "services/GameConfig.h"

class AdmobController : public engine::Component, public AdvertOutlet {
 public:
  static inline engine::Ref<AdmobController> instance;

  std::shared_ptr<Advert> bannerView;
  std::shared_ptr<Advert> interstitial;
  std::shared_ptr<Advert> rewardedAd;
  // Screen height over width, to two decimals.
  float aspect = 0;
  // The configuration used while no remote configuration runs.
  GameConfig config;

  // Must be set before the first frame.
  void SetProvider(std::shared_ptr<AdvertProvider> provider) { provider_ = std::move(provider); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  AdvertRequest CreateAdRequest() const;
  void RequestInterstitial();
  void LoadInterstitial() { RequestInterstitial(); }

  // AdvertOutlet.
  void RequestRewardBasedVideo() override;
  void ShowBanner() override;
  void HideBanner() override;
  bool isHasBanner() const override { return bannerView != nullptr; }
  void ShowInterstitial() override;
  void ShowRewardBasedVideo() override;
  std::shared_ptr<Advert> RewardedAd() const override { return rewardedAd; }
  int AdPeriod() const override { return Config().adPeriod; }
  int RewardedVideoPeriod() const override { return Config().rewardedVideoPeriod; }

 private:
  const GameConfig& Config() const;
  // Holds an advert that is on the screen, though no longer current, until it closes.
  void KeepUntilClosed(const std::shared_ptr<Advert>& advert);

  std::shared_ptr<AdvertProvider> provider_;
  std::vector<std::shared_ptr<Advert>> showing_;
  // The load watchers of the adverts held now.
  engine::Subscription bannerFailed_, interstitialFailed_, rewardedFailed_;
};
