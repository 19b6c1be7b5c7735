#pragma once
// Runs the game in a window (or, with --screenshot, for a fixed number of frames under any
// video driver, then writes the frame as a PNG).
#include <functional>

#include "app/Options.h"
#include "engine/render/FrameLoop.h"

namespace engine {
class Scene;
class TextEngine;
}  // namespace engine

namespace app {

// Fills the scene the window shows. The text engine outlives the scene.
using SceneBuilder = std::function<void(engine::Scene&, engine::TextEngine* text)>;

// Gives the loop its step hook once the scene is built (the bot, a replay, a recorder).
using StepHookMaker = std::function<engine::FrameLoop::StepHook(engine::Scene&)>;

// 0 on a clean exit, 1 when no window could be opened or the screenshot failed.
int RunWindowed(const Options& options, const SceneBuilder& build, const StepHookMaker& hook = nullptr);

}  // namespace app
