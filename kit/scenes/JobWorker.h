#pragma once
// The scene-wide hub of optional hooks that other parts of the game invoke when they are
// set (nothing in the game sets them; integrations such as a store or an advert network
// do). It also keeps the leaderboard score: the total rubies credited while it exists.
//
// It must exist before a scene controller starts, since the controller raises
// onEnterScene through it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class JobWorker : public engine::Component {
 public:
  static inline engine::Ref<JobWorker> instance;

  std::function<void(const std::string&)> onEnterScene;
  std::function<void()> onLink2Store;
  std::function<void()> onDailyGiftReceived;
  std::function<void()> onShowBanner;
  std::function<void()> onCloseBanner;
  std::function<void()> onShowFixedBanner;
  std::function<void()> onShowInterstitial;

  void Awake() override;
  // Starts counting credits; the count stops when this object leaves the scene.
  void Start() override;

  // Adds `value` to "leaderboard_score".
  void OnBallanceIncreased(int value);

  static int GetLeaderboardScore();
  static void SetLeaderboardScore(int score);
};
