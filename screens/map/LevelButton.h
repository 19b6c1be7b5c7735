#pragma once
// One numbered button of the level map, a child of the map's button holder (its place
// among its siblings is its level). On its first frame it takes its look from the stored
// progress: locked above the unlocked level (inactive look, cannot be pressed), the best
// stars below it (a finished level without a record shows one), and the marker on the
// unlocked level itself. Pressing it makes its level the current one and starts the play
// scene through the screen fade.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"

class LevelButton : public engine::Component {
 public:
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

  // The marker made on this button, when it is the newest level.
  engine::GameObject* Marker() const { return marker_.Get(); }

 private:
  engine::Ref<engine::GameObject> marker_;
};
