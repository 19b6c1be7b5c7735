#pragma once
// The application going into the background (a phone's home button or an incoming call,
// a minimised window) and coming back. What must not be lost while the game is away, such
// as the saved game, listens here; the window's frame loop raises it.
#include "engine/core/Event.h"

namespace engine {

class Application {
 public:
  // True when the application goes into the background, false when it comes back.
  static inline Event<bool> onPause;
};

}  // namespace engine
