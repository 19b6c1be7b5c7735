/*
 * Turns real time into fixed simulation steps and draws after them. Run polls events, asks
 * StepsDue how many steps the clock owes, runs them and draws once; events gather in `input_`
 * until a step takes them as a frame. The scene pointer is read anew by each step and each draw,
 * so a change made in between takes effect at the next one.
 */
#include "engine/render/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

FrameLoop::FrameLoop(Renderer& renderer, TextEngine* text, Window* window)
    : renderer_(renderer), text_(text), window_(window) {}

int FrameLoop::StepsDue(double& accumulator, double elapsed, int cap) {
  // A clock that jumps back gives no steps rather than negative ones.
  accumulator += std::max(0.0, elapsed);
  // The slack keeps whole multiples of the step (summed in floating point) whole.
  const int due = static_cast<int>(std::floor(accumulator / Time::FIXED_DELTA + 1e-6));
  // At 1/60 s a step, 0.04 s gives 2 steps and leaves about 0.0067 s. A stall of 0.2 s would owe
  // 12, so a cap of 5 returns 5 and clears the rest.
  if (due > cap) {
    accumulator = 0;
    return cap;
  }
  // The slack can round up to a step not quite reached, which would leave a tiny negative
  // remainder.
  accumulator = std::max(0.0, accumulator - due * static_cast<double>(Time::FIXED_DELTA));
  return due;
}

void FrameLoop::PollEvents() {
  if (!window_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void FrameLoop::HandleEvent(const SDL_Event& event) {
  const glm::vec2 scale = window_ ? window_->PixelsPerPoint() : glm::vec2(1);
  const SdlInput::Action action = input_.Handle(event, scale, renderer_.OutputSize());
  switch (action) {
    case SdlInput::Action::Quit:
      quit_ = true;
      break;
    case SdlInput::Action::ToggleFullscreen:
      if (window_) window_->ToggleFullscreen();
      break;
    case SdlInput::Action::Pause:
    case SdlInput::Action::Resume:
      Application::onPause.Invoke(action == SdlInput::Action::Pause);
      break;
    case SdlInput::Action::None:
      break;
  }
}

void FrameLoop::Step() {
  Screen::SetSize(renderer_.OutputSize());
  ++steps_;
  // Taken even when a hook replaces it, so live input doesn't pile up for later steps.
  const PointerFrame live = input_.TakeFrame();
  Input::BeginStep(hook_ ? hook_(steps_, live) : live);
  if (scene_) scene_->Step(Time::FIXED_DELTA);
}

void FrameLoop::Render() {
  // Without a camera the scene is still drawn, on black and with a default view.
  Camera* camera = scene_ ? Camera::Main(*scene_) : nullptr;
  renderer_.BeginFrame(camera ? camera->backgroundColor : Color::Black());
  if (!scene_) return;
  Painter painter(renderer_, text_);
  sceneRenderer_.Draw(*scene_, camera ? camera->View() : OrthoView{}, painter);
}

void FrameLoop::Draw() {
  Render();
  renderer_.EndFrame();
}

std::optional<Image> FrameLoop::DrawAndCapture() {
  Render();
  std::optional<Image> frame = renderer_.Capture();
  renderer_.EndFrame();
  return frame;
}

void FrameLoop::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double accumulator = 0;
  while (!quit_) {
    PollEvents();
    if (quit_) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const int due = StepsDue(accumulator, static_cast<double>(now - last) / frequency);
    // Set before the steps run, so the time they and the draw take counts towards the next pass.
    last = now;
    // A step may ask to quit, which cancels the remaining ones.
    for (int i = 0; i < due && !quit_; ++i) Step();
    // Nothing changed since the last draw: wait a little instead of spinning.
    if (due == 0) {
      SDL_Delay(1);
      continue;
    }
    Draw();
  }
}

}  // namespace engine
