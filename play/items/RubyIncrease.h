#pragma once
// The ruby box: a ball that touches it breaks it open for 1 to 4 rubies, and it goes.
// A level places it as a ruby on a round trigger (Dress).
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kit/store/FirstPlay.h"

namespace engine {
class ArtLibrary;
class GameObject;
}  // namespace engine

class RubyIncrease : public engine::Component {
 public:
  static constexpr float REMOVE_DELAY = 0.2f;

  static inline engine::Ref<RubyIncrease> instance;
  // The map's first-play flag itself (set by the level buttons); each opened box flips it.
  static inline bool& flag = FirstPlay::flag;

  engine::Ref<engine::Skeleton> skeletoAnimation;
  int x = 0;  // the last reward

  static constexpr float RADIUS = 0.3f;
  static constexpr const char* PICTURE = "icon/ruby";

  // Makes `box` a ruby box, drawn with the art's ruby when there is art (it must outlive
  // the scene), touchable when `collider`.
  static void Dress(engine::GameObject& box, engine::ArtLibrary* art, bool collider);

  void Awake() override { instance = this; }
  void Start() override;
  void OnTriggerEnter(engine::GameObject& other) override;

 private:
  bool opened_ = false;
};
