/*
 * Turns the map's video button into rubies: Start attaches it to the outlet's current video, a
 * click plays that video or shows a toast, and the reward callback credits the balance.
 */
#include "screens/map/RewardedButtonmap.h"

#include <string>

#include "kit/dialogs/Toast.h"
#include "kit/sound/Sound.h"
#include "kit/store/CurrencyController.h"
#include "screens/map/MapScene.h"

void RewardedButtonmap::Awake() { instance = this; }

void RewardedButtonmap::Start() {
  if (!AdvertOutlet::current) return;
  AttachTo(AdvertOutlet::current->RewardedAd());
  if (IsActionAvailable()) IsAdAvailable();
}

void RewardedButtonmap::OnDestroy() {
  RewardedVideoButton::OnDestroy();
  // Another button may have taken instance in its own Awake; it must not be cleared then.
  if (instance == this) instance.Reset();
}

void RewardedButtonmap::OnClick() {
  Sound::PlayButton(Sound::Button::Default);
  const std::shared_ptr<Advert> video = AdvertOutlet::current ? AdvertOutlet::current->RewardedAd() : nullptr;
  if (!video || !video->IsLoaded()) {
    if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(std::string(MapScene::NO_VIDEO_MESSAGE), 1.5f);
    return;
  }
  ShowVideo();
}

void RewardedButtonmap::HandleRewardBasedVideoRewarded() { CurrencyController::CreditBalance(REWARD_RUBIES); }
