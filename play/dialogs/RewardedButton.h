#pragma once
// The continue offer's "Watch a video" button. The offer writes VIDEO_CLICK_FROM_CONTINUE
// to "videoclick" (straight to the device store) before it calls OnClick(); a video
// watched to the end then continues the level instead of paying rubies, and "videoclick"
// goes back to 0. A video closed early pays nothing and clears the mark too.
#include <string_view>

#include "engine/core/Ref.h"
#include "kit/widgets/RewardedVideoButton.h"

class RewardedButton : public RewardedVideoButton {
 public:
  static constexpr std::string_view VIDEO_CLICK_KEY = "videoclick";
  static constexpr int VIDEO_CLICK_FROM_CONTINUE = 3;

  static inline engine::Ref<RewardedButton> instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Shows the video when the action is available and one has loaded.
  void OnClick();
  void HandleRewardBasedVideoRewarded() override;
  void HandleRewardBasedVideoClosed() override;

  static int VideoClick();
  static void SetVideoClick(int value);
};
