#pragma once
// One numbered button of the level map, a child of the map's button holder (its place
// among its siblings is its level). On its first frame it takes its look from the stored
// progress: locked above the unlocked level (inactive look, cannot be pressed), the best
// stars below it (a finished level without a record shows one), and the marker on the
// unlocked level itself. Pressing it makes its level the current one and starts the play
// scene through the screen fade. Pressing a locked one starts nothing: it shakes from side
// to side for SHAKE_SECONDS and the toast says which level to finish first (the unlocked
// one), once while that message is up or waiting.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"

class LevelButton : public engine::Component {
 public:
  static constexpr float SHAKE_SECONDS = 0.45f;
  static constexpr float SHAKE_DISTANCE = 9;  // UI units to either side, at the start
  static constexpr int SHAKE_SWINGS = 4;
  static constexpr float LOCKED_MESSAGE_SECONDS = 1.2f;

  // The last created button.
  static inline engine::Ref<LevelButton> instance;

  engine::Ref<engine::GameObject> stars;
  engine::Ref<engine::GameObject> star1;
  engine::Ref<engine::GameObject> star2;
  engine::Ref<engine::GameObject> star3;
  // The marker put on the newest level.
  engine::Template starEffect;
  int level = 0;
  engine::Ref<engine::UiText> levelText;

  void Awake() override;
  // The look, and the button's click bound to OnClick.
  void Start() override;
  void OnClick();
  // "Finish level N first".
  static std::string LockedMessage(int unlockedLevel);

  // The marker made on this button, when it is the newest level.
  engine::GameObject* Marker() const { return marker_.Get(); }
  bool IsShaking() const;

 private:
  void Refuse();

  engine::Ref<engine::GameObject> marker_;
  bool locked_ = false;
  glm::vec2 restingPosition_{0, 0};  // the anchored position a shake returns to
};
