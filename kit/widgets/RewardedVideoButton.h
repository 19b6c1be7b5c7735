#pragma once
// What the two rewarded-video buttons share (the continue offer's in play, the map's
// "+6"): the rewarded-video action's wait, whether a video has loaded, and the reward
// handler on the video object. The handler is attached on the first frame when a video is
// ready, and on a click to the video about to be shown, so a video that loaded after the
// scene started still pays.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "kit/outlets/AdvertOutlet.h"

class RewardedVideoButton : public engine::Component {
 public:
  static constexpr std::string_view ACTION_NAME = "rewarded_video";
  static constexpr int REWARD_RUBIES = 6;

  void OnDestroy() override;

  // CUtils' timed action "rewarded_video" with the configured period, available the first time.
  static bool IsActionAvailable();
  // The current video has loaded; one that exists but has not is asked for again.
  static bool IsAdAvailable();
  static bool IsAvailableToShow() { return IsActionAvailable() && IsAdAvailable(); }

  // Paid when the video was watched to the end.
  virtual void HandleRewardBasedVideoRewarded() = 0;
  // Told when the video closes, after the reward if there was one.
  virtual void HandleRewardBasedVideoClosed() {}

 protected:
  // Attaches the handlers to `advert` (leaving the one attached before).
  void AttachTo(const std::shared_ptr<Advert>& advert);
  // Attaches to the current video and shows it.
  void ShowVideo();

 private:
  std::shared_ptr<Advert> attached_;
  engine::Subscription rewarded_, closed_;
};
