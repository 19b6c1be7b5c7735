/*
 * Turns each frame's pointer state into press, drag, click and scroll calls on interface objects.
 * Process picks Press, Move or Release from the frame's edges; each finds targets by hit test and
 * reaches their handlers through Send. Press and drag targets are chosen once, at the press, and
 * kept until Release clears them. Handlers may change the scene, so targets are checked again
 * before each round of calls.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiHitTest.h"

namespace engine {

void EventSystem::Update() { Process(Input::Current()); }

void EventSystem::OnDisable() {
  // Ends a press in progress at its last known position without a click, so targets still usable
  // get their up and end-drag calls.
  if (pressing_) Release(lastPosition_, false);
}

void EventSystem::Process(const PointerFrame& frame) {
  const glm::vec2 at = frame.position;
  // Both edges in one frame have two readings. With a press already running, the old one ends and
  // a new one begins; otherwise it is a quick tap, pressed and released at once.
  if (frame.wentDown && frame.wentUp) {
    if (pressing_) {
      Release(at, true);
      Press(at);
    } else {
      Press(at);
      Release(at, true);
    }
  } else if (frame.wentDown) {
    if (pressing_) Release(at, false);  // the release of the last press was never seen
    Press(at);
  } else if (frame.wentUp) {
    if (pressing_) Release(at, true);
  } else if (pressing_) {
    // Neither held nor reported as released means the release was missed, so the press ends
    // without a click.
    if (frame.held)
      Move(at);
    else
      Release(at, false);
  }
  if (frame.wheel != 0) Scroll(at, frame.wheel);
  // Keys carry no position, so they scroll whatever lies at the centre of the screen.
  if (frame.scrollKeys != 0) Scroll(glm::vec2(Screen::Size()) / 2.0f, frame.scrollKeys);
}

void EventSystem::Scroll(glm::vec2 screen, float steps) {
  const Ref<GameObject> target = Resolve(TopObject(screen), Kind::Scroll);
  PointerEvent event{screen, screen, {0, 0}};
  event.scroll = steps;
  Send(target, Kind::Scroll, [&](PointerHandler& h) { h.OnScroll(event); });
}

bool EventSystem::IsPointerOverUI() const { return UiHitTest::IsPointerOverUI(GetScene(), Input::PointerPosition()); }

GameObject* EventSystem::PressedObject() const { return Usable(press_); }

GameObject* EventSystem::DraggedObject() const { return dragging_ ? Usable(drag_) : nullptr; }

GameObject* EventSystem::TopObject(glm::vec2 screen) const {
  const auto hit = UiHitTest::Raycast(GetScene(), screen);
  return hit ? &hit->Object() : nullptr;
}

std::vector<PointerHandler*> EventSystem::HandlersOn(GameObject& object, Kind kind) {
  std::vector<PointerHandler*> handlers;
  for (PointerHandler* handler : object.GetComponents<PointerHandler>()) {
    if (!handler->IsActiveAndEnabled()) continue;
    const bool wants = kind == Kind::Press  ? handler->WantsPress()
                       : kind == Kind::Drag ? handler->WantsDrag()
                                            : handler->WantsScroll();
    if (wants) handlers.push_back(handler);
  }
  return handlers;
}

// Climbs from the hit object to the nearest one with a willing handler. Press and drag are
// resolved separately and may differ, as with a button inside a scrolling list.
GameObject* EventSystem::Resolve(GameObject* hit, Kind kind) {
  for (GameObject* o = hit; o != nullptr; o = o->Parent())
    if (!HandlersOn(*o, kind).empty()) return o;
  return nullptr;
}

GameObject* EventSystem::Usable(const Ref<GameObject>& ref) {
  GameObject* object = ref.Get();
  if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return nullptr;
  return object;
}

template <class Fn>
void EventSystem::Send(const Ref<GameObject>& target, Kind kind, Fn&& call) {
  GameObject* object = Usable(target);
  if (!object) return;
  // Collected first: a handler may add components or deactivate the object.
  for (PointerHandler* handler : HandlersOn(*object, kind))
    if (handler->IsActiveAndEnabled() && !object->IsDestroyed()) call(*handler);
}

// Also advances lastPosition_, so call it once per movement: from (100, 100) to (104, 97) the
// delta is (4, -3), and a second call would give zero.
PointerEvent EventSystem::EventAt(glm::vec2 screen) {
  PointerEvent event{screen, pressPosition_, screen - lastPosition_};
  lastPosition_ = screen;
  return event;
}

void EventSystem::Press(glm::vec2 screen) {
  GameObject* hit = TopObject(screen);
  press_ = Resolve(hit, Kind::Press);
  drag_ = Resolve(hit, Kind::Drag);
  pressing_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  // The press starts inside, so OnPointerEnter is sent only on a return after an exit.
  inside_ = press_.Get() != nullptr;
  pressPosition_ = screen;
  // Set before EventAt so that the press event has a zero delta.
  lastPosition_ = screen;
  const PointerEvent event = EventAt(screen);
  Send(drag_, Kind::Drag, [&](PointerHandler& h) { h.OnInitializePotentialDrag(event); });
  Send(press_, Kind::Press, [&](PointerHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(glm::vec2 screen) {
  const PointerEvent event = EventAt(screen);
  // Measured straight from the press point, not along the path: with a threshold of 10, an offset
  // of (6, 8) starts the drag.
  if (!dragging_ && Usable(drag_) && glm::length(screen - pressPosition_) >= dragThreshold) {
    dragging_ = true;
    Send(drag_, Kind::Drag, [&](PointerHandler& h) { h.OnBeginDrag(event); });
    // When one object takes both press and drag, it keeps the press and can still be clicked after
    // dragging.
    if (Usable(press_) && press_.Get() != drag_.Get()) {
      // The drag takes the press over: no click on the element it began on.
      Send(press_, Kind::Press, [&](PointerHandler& h) { h.OnPointerUp(event); });
      press_.Reset();
      eligibleForClick_ = false;
    }
  }
  // Also runs in the call that began the drag, so the movement that crossed the threshold is not
  // lost.
  if (dragging_ && event.delta != glm::vec2(0, 0))
    Send(drag_, Kind::Drag, [&](PointerHandler& h) { h.OnDrag(event); });
  if (Usable(press_)) {
    // Compares resolved targets rather than raw hits, so being over a child that leaves presses to
    // its parent counts as inside.
    const bool inside = Resolve(TopObject(screen), Kind::Press) == press_.Get();
    if (inside != inside_) {
      inside_ = inside;
      if (inside)
        Send(press_, Kind::Press, [&](PointerHandler& h) { h.OnPointerEnter(event); });
      else
        Send(press_, Kind::Press, [&](PointerHandler& h) { h.OnPointerExit(event); });
    }
  }
}

void EventSystem::Release(glm::vec2 screen, bool mayClick) {
  // Delivers the last stretch of movement first. It may itself start a drag, and if another object
  // takes that drag, the click is gone.
  Move(screen);
  const PointerEvent event{screen, pressPosition_, {0, 0}};
  if (Usable(press_)) {
    // Decided before OnPointerUp, whose handlers could change what lies under the pointer.
    const bool click = mayClick && eligibleForClick_ && Resolve(TopObject(screen), Kind::Press) == press_.Get();
    Send(press_, Kind::Press, [&](PointerHandler& h) { h.OnPointerUp(event); });
    // Send checks the target again, so an up handler that deactivates the object also stops its
    // click.
    if (click) Send(press_, Kind::Press, [&](PointerHandler& h) { h.OnPointerClick(event); });
  }
  if (dragging_) Send(drag_, Kind::Drag, [&](PointerHandler& h) { h.OnEndDrag(event); });
  pressing_ = false;
  dragging_ = false;
  eligibleForClick_ = false;
  inside_ = false;
  press_.Reset();
  drag_.Reset();
}

}  // namespace engine
