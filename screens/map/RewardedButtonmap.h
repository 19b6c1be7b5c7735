#pragma once
// The map's "+6" button: a rewarded video watched to the end pays REWARD_RUBIES. With no
// video ready a message says so.
#include "engine/core/Ref.h"
#include "kit/widgets/RewardedVideoButton.h"

class RewardedButtonmap : public RewardedVideoButton {
 public:
  static inline engine::Ref<RewardedButtonmap> instance;

  void Awake() override;
  // Attaches to the current video and, when the action is available, asks for a new one
  // if it has not loaded.
  void Start() override;
  void OnDestroy() override;

  void OnClick();
  void HandleRewardBasedVideoRewarded() override;
};
