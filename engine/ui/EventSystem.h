#pragma once
// Routes the pointer to interface elements, once per frame, from Input.
//
// One per scene. It works in its Update (frame step 4, at its place in creation order),
// so create it before the components that should see a click's effects in the same
// frame. Handlers run from inside that Update.
//
// A press goes to the press and drag handlers found from the topmost graphic under the
// pointer (see PointerHandler). Moves while held report Enter/Exit to the pressed object
// and, once the pointer is dragThreshold pixels from where it went down, begin a drag;
// a drag taken by another object than the pressed one cancels the press (Up, no click),
// so dragging a list that starts on one of its buttons does not click it. A release
// sends Up, then Click when it is over the pressed object, and ends the drag.
//
// Edges in one step: a press and a release together are a tap (press, then release at
// the same point); with a press already held they are a release and a new press. A
// pointer that stops being held without a release edge cancels the press.
//
// Scrolling (after the pointer's edges): the wheel's steps go to the first scroll handler
// found from the topmost graphic under the pointer, the scroll keys' steps to the one
// under the middle of the screen, so a dialog over a list takes them both.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class EventSystem : public Component {
 public:
  float dragThreshold = 10;  // pixels

  void Update() override;
  void OnDisable() override;
  // One frame of pointer input (Update passes Input::Current()).
  void Process(const PointerFrame& frame);

  bool IsPointerOverUI() const;
  bool IsPressing() const { return pressing_; }
  bool IsDragging() const { return dragging_; }
  GameObject* PressedObject() const;
  GameObject* DraggedObject() const;

 private:
  enum class Kind { Press, Drag, Scroll };
  GameObject* TopObject(glm::vec2 screen) const;
  static GameObject* Resolve(GameObject* hit, Kind kind);
  static std::vector<PointerHandler*> HandlersOn(GameObject& object, Kind kind);
  static GameObject* Usable(const Ref<GameObject>& ref);
  template <class Fn>
  void Send(const Ref<GameObject>& target, Kind kind, Fn&& call);
  PointerEvent EventAt(glm::vec2 screen);

  void Press(glm::vec2 screen);
  void Move(glm::vec2 screen);
  void Release(glm::vec2 screen, bool mayClick);
  void Scroll(glm::vec2 screen, float steps);

  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool inside_ = false;
  Ref<GameObject> press_;
  Ref<GameObject> drag_;
  glm::vec2 pressPosition_{0, 0};
  glm::vec2 lastPosition_{0, 0};
};

}  // namespace engine
