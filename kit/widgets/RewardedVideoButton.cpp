/*
 * Ties a button to the outlet's current rewarded video. Showing needs an outlet and, in
 * IsAvailableToShow, the wait to be over and a loaded video. ShowVideo attaches the handlers
 * before the video starts, so its events find them in place.
 */
#include "kit/widgets/RewardedVideoButton.h"

#include "kit/scenes/CUtils.h"

void RewardedVideoButton::OnDestroy() {
  rewarded_ = {};
  closed_ = {};
  attached_.reset();
}

bool RewardedVideoButton::IsActionAvailable() {
  const AdvertOutlet* adverts = AdvertOutlet::current;
  return adverts && CUtils::IsActionAvailable(ACTION_NAME, adverts->RewardedVideoPeriod(), true);
}

bool RewardedVideoButton::IsAdAvailable() {
  AdvertOutlet* adverts = AdvertOutlet::current;
  if (!adverts) return false;
  const std::shared_ptr<Advert> video = adverts->RewardedAd();
  if (!video) return false;
  if (video->IsLoaded()) return true;
  // Asking has this side effect: the answer is still false now, but a later call can find the
  // video loaded.
  adverts->RequestRewardBasedVideo();
  return false;
}

void RewardedVideoButton::AttachTo(const std::shared_ptr<Advert>& advert) {
  // The same video again keeps its present subscriptions.
  if (advert == attached_) return;
  attached_ = advert;
  rewarded_ = {};
  closed_ = {};
  if (!advert) return;
  rewarded_ = advert->onUserEarnedReward.Subscribe([this] { HandleRewardBasedVideoRewarded(); });
  closed_ = advert->onClosed.Subscribe([this] { HandleRewardBasedVideoClosed(); });
}

void RewardedVideoButton::ShowVideo() {
  AdvertOutlet* adverts = AdvertOutlet::current;
  if (!adverts) return;
  AttachTo(adverts->RewardedAd());
  adverts->ShowRewardBasedVideo();
}
