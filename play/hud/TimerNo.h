#pragma once
// The freeze-time bar of a level with an ice bomb: the share of the bomb's time that is
// left (UltimateIceBoom's time of timeH), emptying as it runs out. With no ice bomb in the
// level, or once it has gone off, the bar is empty and hidden (with its frame, `back`).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"

class TimerNo : public engine::Component {
 public:
  static inline engine::Ref<engine::UiImage> timeBar;
  static inline float hearth = 0;  // the bomb's seconds left
  float maxHearth = 0;             // the bomb's whole time
  engine::Ref<engine::GameObject> back;

  // timeBar becomes the object's own image.
  void Start() override;
  void Update() override;

  // The bar under `parent`, `width` canvas units wide, centred at `position`.
  static TimerNo& Build(engine::GameObject& parent, float width, glm::vec2 position);

 private:
  void Show(float fill);
};
