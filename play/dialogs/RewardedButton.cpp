/*
 * Plays the rewarded video and pays for it, either with rubies or by continuing the level, as the
 * stored mark says. The rewarded callback has to come before the closed one, which clears the
 * mark.
 */
#include "play/dialogs/RewardedButton.h"

#include "engine/storage/DeviceStore.h"
#include "kit/sound/Sound.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/CurrencyController.h"
#include "play/dialogs/VideoBack.h"

void RewardedButton::Awake() { instance = this; }

void RewardedButton::Start() {
  if (AdvertOutlet::current && IsActionAvailable() && IsAdAvailable()) AttachTo(AdvertOutlet::current->RewardedAd());
}

void RewardedButton::OnDestroy() {
  RewardedVideoButton::OnDestroy();
  // A newer button may have registered itself already; its entry must stay.
  if (instance == this) instance.Reset();
}

void RewardedButton::OnClick() {
  if (!IsAvailableToShow()) return;
  ShowVideo();
  Sound::PlayButton(Sound::Button::Default);
}

void RewardedButton::HandleRewardBasedVideoRewarded() {
  if (VideoClick() != VIDEO_CLICK_FROM_CONTINUE) {
    CurrencyController::CreditBalance(REWARD_RUBIES);
    return;
  }
  // Cleared before the level continues, so the next video pays rubies again unless the offer marks
  // it.
  SetVideoClick(0);
  if (VideoBack* offer = VideoBack::instance.Get()) offer->ContinueByVideo();
}

void RewardedButton::HandleRewardBasedVideoClosed() {
  if (VideoClick() == VIDEO_CLICK_FROM_CONTINUE) SetVideoClick(0);
}

int RewardedButton::VideoClick() {
  const engine::DeviceStore* store = CPlayerPrefs::Store();
  return store ? store->GetInt(VIDEO_CLICK_KEY, 0) : 0;
}

void RewardedButton::SetVideoClick(int value) {
  if (engine::DeviceStore* store = CPlayerPrefs::Store()) store->SetInt(VIDEO_CLICK_KEY, value);
}
