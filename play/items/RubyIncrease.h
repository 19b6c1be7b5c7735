#pragma once
// The ruby box: a ball that touches it breaks it open for 1 to 4 rubies, and it goes.
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/store/FirstPlay.h"

class RubyIncrease : public engine::Component {
 public:
  static constexpr float REMOVE_DELAY = 0.2f;

  static inline engine::Ref<RubyIncrease> instance;
  // The map's first-play flag itself (set by the level buttons); each opened box flips it.
  static inline bool& flag = FirstPlay::flag;

  engine::Ref<engine::Skeleton> skeletoAnimation;
  int x = 0;  // the last reward

  void Awake() override { instance = this; }
  void Start() override;
  void OnTriggerEnter(engine::GameObject& other) override;

 private:
  bool opened_ = false;
};
