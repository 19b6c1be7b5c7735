#pragma once
// Turns SDL events into the game's input: the left mouse button or the first finger is
// the pointer (positions in output pixels), Escape and the Android back key are back,
// the right mouse button and space are swap, the mouse wheel and the arrow and page keys
// scroll (Input's wheel and scrollKeys; a page key is PAGE_STEPS steps). F11 and closing the window are handed
// back to the loop as actions.
#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/input/PointerTracker.h"

namespace engine {

class SdlInput {
 public:
  enum class Action { None, Quit, ToggleFullscreen, Pause, Resume };
  static constexpr float PAGE_STEPS = 8;

  // The scroll steps of a key: up and page up positive, 0 for a key that does not scroll.
  static float ScrollKeySteps(SDL_Keycode key);

  // `pixelsPerPoint` scales mouse positions (window points) to output pixels; fingers
  // come normalised and are scaled by `outputSize`.
  Action Handle(const SDL_Event& event, glm::vec2 pixelsPerPoint, glm::ivec2 outputSize);
  // The input of the step about to run.
  PointerFrame TakeFrame() { return tracker_.TakeFrame(); }

 private:
  PointerTracker tracker_;
  // The finger that is the pointer while it is down; other fingers are ignored.
  std::optional<SDL_FingerID> finger_;
};

}  // namespace engine
