#pragma once
// The game's window: portrait, opened at the 720 x 1280 design size scaled down to fit
// the display (or at the size asked for), resizable, with a fullscreen toggle. It owns
// the SDL window, its renderer and the SdlRenderer drawing on it.
//
// Under SDL's dummy video driver (SDL_VIDEODRIVER=dummy) there is no display to fit, so
// the window opens at the design size on the software renderer; frames can still be
// drawn and captured.
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/render/SdlRenderer.h"

namespace engine {

struct WindowOptions {
  std::string title = "Chainburst";
  // Window size in screen points; none to fit the design size to the display.
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
  bool vsync = true;
  // The software renderer even where a hardware one exists.
  bool software = false;
};

class Window {
 public:
  // Null when no window can be opened; `error` (or the log when it is null) gets one
  // line saying why. With no display it names --headless and SDL_VIDEODRIVER=dummy.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* Handle() const { return window_; }
  SdlRenderer& Renderer() { return *renderer_; }
  // Drawing size in pixels (larger than the point size on high-density displays).
  glm::ivec2 PixelSize() const { return renderer_->OutputSize(); }
  glm::ivec2 PointSize() const;
  // Output pixels per window point, for turning mouse positions into pixels.
  glm::vec2 PixelsPerPoint() const;
  bool Software() const { return software_; }

  bool Fullscreen() const;
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }

  // The largest size with the aspect of `design` that fits in `bounds`, never larger
  // than `design`.
  static glm::ivec2 FitToBounds(glm::ivec2 design, glm::ivec2 bounds);

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, bool software);

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::unique_ptr<SdlRenderer> renderer_;
  bool software_;
};

}  // namespace engine
