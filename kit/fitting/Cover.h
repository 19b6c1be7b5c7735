#pragma once
// Panels over the bands of the screen outside the usable field (the sides of a tablet,
// the top and bottom of a very tall phone). Each panel is anchored at the field's edge and
// grows outwards. They follow the interface camera when created, after every scene load
// and whenever the camera reports a new screen size.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Cover : public engine::Component {
 public:
  // A band narrower than this is no band.
  static constexpr float MIN_GAP = 0.0001f;

  engine::Ref<engine::RectTransform> left;
  engine::Ref<engine::RectTransform> right;
  engine::Ref<engine::RectTransform> above;
  engine::Ref<engine::RectTransform> below;

  void Awake() override;
  void Start() override;
  void Refresh();
};
