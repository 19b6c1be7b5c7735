#pragma once
// A component that takes pointer events from the EventSystem.
//
// For a press, the event system takes the topmost graphic under the pointer and walks up
// from its object to the first object with an active, enabled handler that WantsPress();
// separately, to the first one that WantsDrag(). A scroll goes the same way to the first
// that WantsScroll(). Every such handler on that object gets
// the events, in component order. A handler may destroy or deactivate objects from inside
// an event; the event system stops sending to objects that are gone or inactive.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

struct PointerEvent {
  glm::vec2 position{0, 0};       // screen pixels, y downwards
  glm::vec2 pressPosition{0, 0};  // where this press began
  glm::vec2 delta{0, 0};          // movement since the previous event of this press
  float scroll = 0;               // OnScroll: steps, positive to show what lies above
};

class PointerHandler : public Component {
 public:
  virtual bool WantsPress() const { return false; }
  virtual bool WantsDrag() const { return false; }
  virtual bool WantsScroll() const { return false; }

  // Press handlers. Enter and Exit report the pointer moving onto and off the pressed
  // object while held; Up comes at the release (or when a drag elsewhere takes the
  // press over); Click follows Up only for a release over the pressed object.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  // Drag handlers. InitializePotentialDrag comes with the press; BeginDrag once the
  // pointer has moved the event system's drag threshold; Drag on every move after that;
  // EndDrag at the release.
  virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

  // A mouse-wheel turn or a scroll key (see EventSystem).
  virtual void OnScroll(const PointerEvent& /*event*/) {}
};

}  // namespace engine
