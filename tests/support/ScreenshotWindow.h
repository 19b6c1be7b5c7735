#pragma once
// A window under SDL's dummy video driver (software renderer, real fonts) and a frame loop
// on a scene, for tests that draw frames and look at them. Pictures go to the folder named
// by CHAINBURST_SCREENSHOTS when it is set, so they can be kept and looked at, else to the
// test's own folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/TtfTextEngine.h"
#include "engine/render/Window.h"

namespace engine::testing {

inline std::filesystem::path ShotPath(const std::filesystem::path& fallbackDir, const std::string& name) {
  const char* keep = std::getenv("CHAINBURST_SCREENSHOTS");
  return ((keep && *keep) ? std::filesystem::path(keep) : fallbackDir) / name;
}

struct ScreenshotWindow {
  std::unique_ptr<Window> window;
  std::unique_ptr<TtfTextEngine> text;
  std::unique_ptr<FrameLoop> loop;

  // Opens at `size` (the screen the scene lays itself out for); false with `error` set
  // when there is no window or no font.
  bool Open(glm::ivec2 size, std::string& error) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Screen::SetSize(size);
    WindowOptions options;
    options.size = size;
    window = Window::Open(options, &error);
    if (!window) return false;
    text = TtfTextEngine::Create(&error);
    return text != nullptr;
  }
  // The frame loop on `scene`, made once the scene is built.
  FrameLoop& Run(Scene& scene) {
    loop = std::make_unique<FrameLoop>(window->Renderer(), text.get(), window.get());
    loop->SetScene(&scene);
    return *loop;
  }
};

}  // namespace engine::testing
