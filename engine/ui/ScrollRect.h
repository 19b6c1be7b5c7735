#pragma once
// A scroll view: a viewport showing part of a larger content rectangle, moved by drags,
// flung with inertia and, at its edges, held (Clamped), free (Unrestricted) or pulled
// back like a rubber band (Elastic).
//
// Set-up: `content` must be a descendant of the viewport (by default this object's own
// rectangle), normally its child with no scaling between them. Positions, velocities and
// sizes are in the viewport's units (UI units). The viewport gets a UiClip on the first
// frame unless clipViewport is false.
//
// Frame timing: drags arrive from the EventSystem in Update; the fling, the elastic
// return and onValueChanged run in LateUpdate, once per frame in which the content moved
// or changed size.
//
// normalizedPosition: per axis, 0 shows the content's left / bottom edge and 1 its right
// / top edge. Content no larger than the viewport reads 0 (or 1 when it sits beyond the
// viewport's low edge); setting it stops the motion along that axis.
//
// velocity is the content's movement in units per second: positive when the content
// moves right or up (which shows more of its left or bottom part).
//
// Desktop scrolling: each step of the mouse wheel or a scroll key (see EventSystem) moves
// the content scrollStep units along its vertical axis (the horizontal one for a view
// that only scrolls sideways), positive steps showing more of its top (or left), held
// within the edges whatever the movement type; it stops a fling and is ignored while a
// drag is on.
//
// Derived views (page snapping) override OnBeginDrag, OnDrag and OnEndDrag and call the
// base; other components on the same object get the same drag events anyway.
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Elastic;
  // About the time, in seconds, the elastic return takes.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the fling velocity left after one second.
  float decelerationRate = 0.135f;
  bool clipViewport = true;
  float scrollStep = 50;  // units per wheel notch or scroll key step
  Event<glm::vec2> onValueChanged;

  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalNormalizedPosition() { return NormalizedAxis(0); }
  float VerticalNormalizedPosition() { return NormalizedAxis(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

  bool WantsDrag() const override { return true; }
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsScroll() const override { return true; }
  void OnScroll(const PointerEvent& event) override;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0, 0}, max{0, 0};
    glm::vec2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };

  RectTransform* Viewport() const;
  // Content and viewport bounds in viewport units; false when the set-up is unusable.
  bool ComputeBounds(Bounds& view, Bounds& contentBounds) const;
  // How far the content must move to respect its edges after moving by `delta`.
  glm::vec2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, glm::vec2 delta) const;
  // The same whatever the movement type.
  glm::vec2 EdgeOffset(const Bounds& view, const Bounds& contentBounds, glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);
  float NormalizedAxis(int axis);
  void SetNormalizedAxis(int axis, float value);
  bool PointerInViewport(glm::vec2 screen, glm::vec2& local) const;

  bool dragging_ = false;
  glm::vec2 velocity_{0, 0};
  glm::vec2 pointerStart_{0, 0};
  glm::vec2 contentStart_{0, 0};
  bool hasPrevious_ = false;
  glm::vec2 prevPosition_{0, 0};
  Bounds prevView_, prevContent_;
  mutable bool warned_ = false;  // the set-up error is logged once
};

}  // namespace engine
