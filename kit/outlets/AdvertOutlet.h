#pragma once
// What the scenes ask of the advert service above them: the banner that comes with
// dialogs, the interstitial between levels and the rewarded video that pays rubies or a
// continue. The service registers itself as `current`; with none, no advert is ever ready
// and nothing is shown.
#include <memory>
#include <string>

#include "engine/core/Event.h"

// One advert of the provider behind the service. Its events are raised on the main thread
// from the frame in which the provider decides: loaded, failed to load (with a reason),
// closed by the player, and (rewarded videos only) watched to the end.
class Advert {
 public:
  virtual ~Advert() = default;

  virtual bool IsLoaded() const = 0;
  // Shown only once loaded; otherwise nothing happens.
  virtual void Show() = 0;
  // Takes it off the screen (banners) and drops it.
  virtual void Destroy() = 0;

  engine::Event<> onLoaded;
  engine::Event<const std::string&> onFailedToLoad;
  engine::Event<> onClosed;
  engine::Event<> onUserEarnedReward;
};

class AdvertOutlet {
 public:
  static inline AdvertOutlet* current = nullptr;

  virtual ~AdvertOutlet() = default;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool isHasBanner() const = 0;
  // Shows the interstitial when it has loaded and asks for the next one.
  virtual void ShowInterstitial() = 0;
  // Replaces the current rewarded video with a new one that starts loading.
  virtual void RequestRewardBasedVideo() = 0;
  // Shows the rewarded video when it has loaded and asks for the next one.
  virtual void ShowRewardBasedVideo() = 0;
  // The current rewarded video; empty before the first request.
  virtual std::shared_ptr<Advert> RewardedAd() const = 0;
  // Seconds between interstitials, and the wait of the rewarded-video action.
  virtual int AdPeriod() const = 0;
  virtual int RewardedVideoPeriod() const = 0;
};
