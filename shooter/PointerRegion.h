#pragma once
// A touch region in the play field: a trigger collider on its object that reports the
// pointer going down on it, dragging, going up and clicking (down and up both on the
// region). It reads the pointer in its Update, so create it before the components that
// must see a press in the same frame.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class PointerRegion : public engine::Component {
 public:
  engine::Event<glm::vec2> onPointerClick;  // the pointer's screen position
  engine::Event<> onMouseDown;
  engine::Event<> onMouseUp;
  engine::Event<> onMouseDrag;

  void Update() override;

  // True when the screen point lies on the region's collider.
  bool Contains(glm::vec2 screenPoint) const;
  bool IsPressed() const { return pressed_; }

 private:
  // The play camera, found once.
  engine::Camera* PlayCamera() const;

  void Release(glm::vec2 screenPoint);

  bool pressed_ = false;
  glm::vec2 last_{0, 0};
  mutable engine::Ref<engine::Camera> camera_;
};
