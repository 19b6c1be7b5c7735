/*
 * Brings up SDL's video system, a window and a renderer, and takes them down in reverse order.
 * Open works in steps, each failing step undoing the ones before it, so a Window object exists
 * only once all of them have succeeded. The opening size comes from InitialSize, which shrinks the
 * design size through FitToBounds when there is a display to measure.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <spdlog/spdlog.h>

#include "engine/render/Screen.h"

namespace engine {
namespace {

// Room left for the title bar and borders when fitting the window to the display.
constexpr int DECORATION_MARGIN = 48;

// SDL reports no driver until video is initialised, so this answers correctly only after
// SDL_InitSubSystem.
bool DummyDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "dummy") == 0;
}

// A requested size wins even under the dummy driver and is raised to at least 1 x 1. If the
// display's bounds cannot be read, the design size is used unscaled.
glm::ivec2 InitialSize(const WindowOptions& options) {
  const glm::ivec2 design(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
  if (options.size) return glm::max(*options.size, glm::ivec2(1));
  if (DummyDriver()) return design;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return design;
  return Window::FitToBounds(design, {usable.w - DECORATION_MARGIN, usable.h - DECORATION_MARGIN});
}

}  // namespace

glm::ivec2 Window::FitToBounds(glm::ivec2 design, glm::ivec2 bounds) {
  if (design.x <= 0 || design.y <= 0) return {1, 1};
  // The tighter axis decides, and the 1.0 prevents enlarging. A 720 x 1280 design in 900 x 640
  // compares 1.0, 1.25 and 0.5, takes 0.5 and gives 360 x 640. Bounds made negative by the margin
  // count as 1.
  const double scale =
      std::min({1.0, static_cast<double>(std::max(bounds.x, 1)) / design.x,
                static_cast<double>(std::max(bounds.y, 1)) / design.y});
  return {std::max(1, static_cast<int>(std::floor(design.x * scale))),
          std::max(1, static_cast<int>(std::floor(design.y * scale)))};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& message) -> std::unique_ptr<Window> {
    if (error)
      *error = message;
    else
      spdlog::error("{}", message);
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(fmt::format("No display to open a window on ({}); run with --headless, or set "
                            "SDL_VIDEODRIVER=dummy to draw off-screen",
                            SDL_GetError()));
  // With no display SDL falls back to its invisible off-screen driver on its own; a
  // window nobody can see is no window, unless that driver was asked for by name.
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && chosen && std::strcmp(chosen, "offscreen") == 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("No display to open a window on; run with --headless, or set SDL_VIDEODRIVER=dummy to draw "
                "off-screen");
  }
  // Smooth scaling of rotated and resized sprites where the renderer supports it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  const glm::ivec2 size = InitialSize(options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, flags);
  if (!window) {
    // The message is built before the clean-up calls, which could replace SDL's error text.
    const std::string message = fmt::format("Cannot open a window: {}; run with --headless, or set "
                                            "SDL_VIDEODRIVER=dummy to draw off-screen",
                                            SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(message);
  }
  bool software = options.software || DummyDriver();
  SDL_Renderer* renderer = nullptr;
  if (!software) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) {
      spdlog::warn("No hardware renderer ({}); drawing with the software renderer", SDL_GetError());
      // Recorded so that Software() tells which renderer is really in use, not which was asked
      // for.
      software = true;
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    const std::string message = fmt::format("Cannot draw in the window: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(message);
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Window>(new Window(window, renderer, software));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool software)
    : window_(window), sdlRenderer_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer)), software_(software) {}

Window::~Window() {
  // Members are destroyed only after this body has run, so without the reset the SdlRenderer would
  // outlive the SDL renderer it was given.
  renderer_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::PointSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::vec2 Window::PixelsPerPoint() const {
  const glm::ivec2 points = PointSize();
  const glm::ivec2 pixels = PixelSize();
  // An empty size on either side gives 1:1 instead of a division by zero or a zero scale.
  // Otherwise 720 x 1280 points on 1440 x 2560 pixels give (2, 2).
  if (points.x <= 0 || points.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return {1, 1};
  return glm::vec2(pixels) / glm::vec2(points);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this one test covers
// both kinds of fullscreen.
bool Window::Fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// A failure is only logged; callers that need the outcome can ask Fullscreen(), which reads the
// window's flags.
void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    spdlog::warn("Cannot {} fullscreen: {}", fullscreen ? "enter" : "leave", SDL_GetError());
}

}  // namespace engine
