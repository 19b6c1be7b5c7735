#pragma once
// The windowed game's loop: fixed simulation steps of 1/60 s and one draw per display
// frame. Real time decides how many steps run before each draw, at most
// MAX_STEPS_PER_DRAW, so a stall (a breakpoint, a slow frame) drops time instead of
// spiralling. Each step feeds one PointerFrame to Input::BeginStep and runs Scene::Step.
#include <cstdint>
#include <functional>
#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlInput.h"
#include "engine/render/TextEngine.h"

namespace engine {

class Scene;
class Window;

class FrameLoop {
 public:
  static constexpr int MAX_STEPS_PER_DRAW = 5;
  // Given the step number (from 1) and the input the player gave, returns the input the
  // step runs with: scripted input, a bot or a recorder hook in here.
  using StepHook = std::function<PointerFrame(std::int64_t step, const PointerFrame& live)>;

  // `window` may be null: then no events are read and frames go to `renderer` only.
  // `text` may be null (no text is drawn). None of them is owned.
  FrameLoop(Renderer& renderer, TextEngine* text, Window* window = nullptr);

  // The scene the next step runs and the next frame draws; null runs nothing. Safe to
  // call from inside a step, as long as the old scene outlives that step.
  void SetScene(Scene* scene) { scene_ = scene; }
  Scene* CurrentScene() const { return scene_; }
  void SetStepHook(StepHook hook) { hook_ = std::move(hook); }
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  std::int64_t StepCount() const { return steps_; }

  // Runs until a quit is asked for (closing the window, SDL_QUIT or RequestQuit).
  void Run();

  // The parts of Run, for screenshots and tests.
  void PollEvents();
  void HandleEvent(const SDL_Event& event);
  // One step: the screen size, the input (through the hook), Scene::Step.
  void Step();
  // Clears to the main camera's background, draws the scene and presents.
  void Draw();
  // Draws like Draw and returns the frame's pixels (read before presenting).
  std::optional<Image> DrawAndCapture();

  // Adds `elapsed` seconds of real time to `accumulator` and takes out the whole steps
  // due, at most `cap`; the time beyond the cap is dropped.
  static int StepsDue(double& accumulator, double elapsed, int cap = MAX_STEPS_PER_DRAW);

 private:
  void Render();

  Renderer& renderer_;
  TextEngine* text_;
  Window* window_;
  Scene* scene_ = nullptr;
  StepHook hook_;
  SdlInput input_;
  SceneRenderer sceneRenderer_;
  std::int64_t steps_ = 0;
  bool quit_ = false;
};

}  // namespace engine
