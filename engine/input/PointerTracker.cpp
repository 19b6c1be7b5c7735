#include "engine/input/PointerTracker.h"

namespace engine {

void PointerTracker::PointerDown(glm::vec2 position) {
  held_ = true;
  down_ = true;
  position_ = position;
}

void PointerTracker::PointerUp(glm::vec2 position) {
  held_ = false;
  up_ = true;
  position_ = position;
}

void PointerTracker::PointerMoved(glm::vec2 position) { position_ = position; }

PointerFrame PointerTracker::TakeFrame() {
  PointerFrame frame{held_, down_, up_, position_, back_, swap_, wheel_, scrollKeys_};
  // A click inside one step: report it as held for that step so "held" readers see it too.
  if (down_ && up_ && !held_) frame.held = true;
  down_ = up_ = back_ = swap_ = false;
  wheel_ = scrollKeys_ = 0;
  return frame;
}

}  // namespace engine
