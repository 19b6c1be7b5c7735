#pragma once
// The primary pointer and the back key as the game reads them in one step. The window
// and the input script both feed a PointerFrame per step through the same call, so
// scripted runs take exactly the code path that a player's touches take.
#include <glm/vec2.hpp>

namespace engine {

// What happened to the input during one step.
struct PointerFrame {
  bool held = false;         // the primary pointer (mouse button or finger) is down
  bool wentDown = false;     // it went down during the step
  bool wentUp = false;       // it went up during the step
  glm::vec2 position{0, 0};  // screen pixels, y downwards
  bool back = false;         // the back key (Escape, the platform back button)
  bool swap = false;         // the desktop swap key (right click or space)
  // Desktop scrolling, in steps, positive to show what lies above (or to the left):
  // mouse-wheel notches at the pointer, and the arrow and page keys for the view under
  // the middle of the screen.
  float wheel = 0;
  float scrollKeys = 0;

  bool operator==(const PointerFrame&) const = default;
};

class Input {
 public:
  static void BeginStep(const PointerFrame& frame) {
    previousPosition_ = current_.position;
    current_ = frame;
  }
  static const PointerFrame& Current() { return current_; }
  static void Reset() {
    current_ = {};
    previousPosition_ = {};
  }

  static bool GetPointer() { return current_.held; }
  static bool GetPointerDown() { return current_.wentDown; }
  static bool GetPointerUp() { return current_.wentUp; }
  static glm::vec2 PointerPosition() { return current_.position; }
  // The pointer is elsewhere than on the step before: a mouse hovering over the window or
  // a finger dragged. A pointer that stays put (a touch screen between touches) never moves.
  static bool PointerMoved() { return current_.position != previousPosition_; }
  static bool BackPressed() { return current_.back; }
  static bool SwapPressed() { return current_.swap; }
  static float Wheel() { return current_.wheel; }
  static float ScrollKeys() { return current_.scrollKeys; }

 private:
  static inline PointerFrame current_{};
  static inline glm::vec2 previousPosition_{0, 0};
};

}  // namespace engine
