/*
 * Sorts each SDL event into one of two routes: pointer, scroll, back and swap input goes into the
 * tracker and yields None, while quitting, fullscreen and pausing come back as an action for the
 * caller. What the tracker has gathered is picked up through TakeFrame, so events must be handled
 * before the step that is to see them. One remembered finger id decides which touches count, from
 * its press to its release.
 */
#include "engine/render/SdlInput.h"

namespace engine {

float SdlInput::ScrollKeySteps(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return 1;
    case SDLK_DOWN:
      return -1;
    case SDLK_PAGEUP:
      return PAGE_STEPS;
    case SDLK_PAGEDOWN:
      return -PAGE_STEPS;
    default:
      return 0;
  }
}

SdlInput::Action SdlInput::Handle(const SDL_Event& event, glm::vec2 pixelsPerPoint, glm::ivec2 outputSize) {
  auto mouseAt = [&](int x, int y) { return glm::vec2(x, y) * pixelsPerPoint; };
  // A touch halfway across a 720-pixel output arrives as 0.5 and becomes 360.
  auto fingerAt = [&](const SDL_TouchFingerEvent& f) { return glm::vec2(f.x, f.y) * glm::vec2(outputSize); };
  switch (event.type) {
    case SDL_QUIT:
      return Action::Quit;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Action::Quit;
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return Action::Pause;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) return Action::Resume;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      return Action::Pause;
    case SDL_APP_DIDENTERFOREGROUND:
      return Action::Resume;
    case SDL_KEYDOWN:
      if (const float steps = ScrollKeySteps(event.key.keysym.sym); steps != 0) {
        // Held, they keep scrolling at the keyboard's repeat rate.
        tracker_.ScrollKey(steps);
        break;
      }
      // From here on a held key acts once, so holding F11 does not flip fullscreen back and forth.
      if (event.key.repeat) break;
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          tracker_.BackPressed();
          break;
        case SDLK_SPACE:
          tracker_.SwapPressed();
          break;
        case SDLK_F11:
          return Action::ToggleFullscreen;
        default:
          break;
      }
      break;
    // Touches also arrive as mouse events from SDL_TOUCH_MOUSEID; the finger events
    // carry them, so those copies are skipped.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (event.button.button == SDL_BUTTON_LEFT) tracker_.PointerDown(mouseAt(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_RIGHT) tracker_.SwapPressed();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (event.button.button == SDL_BUTTON_LEFT) tracker_.PointerUp(mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports its amounts with the opposite sign; negating them gives the
      // tracker one convention.
      tracker_.Wheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                       : event.wheel.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      tracker_.PointerMoved(mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
      if (finger_) break;
      finger_ = event.tfinger.fingerId;
      tracker_.PointerDown(fingerAt(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so motion without a tracked finger is ignored.
      if (finger_ == event.tfinger.fingerId) tracker_.PointerMoved(fingerAt(event.tfinger));
      break;
    case SDL_FINGERUP:
      // Lifting another finger leaves the pointer down; a new press can become the pointer only
      // after the tracked finger lifts.
      if (finger_ != event.tfinger.fingerId) break;
      finger_.reset();
      tracker_.PointerUp(fingerAt(event.tfinger));
      break;
    default:
      break;
  }
  return Action::None;
}

}  // namespace engine
