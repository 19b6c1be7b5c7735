#pragma once
// Folds the platform's pointer and key events between two steps into one PointerFrame,
// so a press and release that both happen between steps still count as a click.
#include "engine/input/Input.h"

namespace engine {

class PointerTracker {
 public:
  void PointerDown(glm::vec2 position);
  void PointerUp(glm::vec2 position);
  void PointerMoved(glm::vec2 position);
  void BackPressed() { back_ = true; }
  void SwapPressed() { swap_ = true; }
  // Scroll steps add up until the next step takes them.
  void Wheel(float steps) { wheel_ += steps; }
  void ScrollKey(float steps) { scrollKeys_ += steps; }
  // The frame for the step about to run; edges and keys are cleared for the next one.
  PointerFrame TakeFrame();

 private:
  bool held_ = false, down_ = false, up_ = false, back_ = false, swap_ = false;
  glm::vec2 position_{0, 0};
  float wheel_ = 0, scrollKeys_ = 0;
};

}  // namespace engine
