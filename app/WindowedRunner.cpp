#include "app/WindowedRunner.h"

#include "app/GameServices.h"

#include <iostream>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/SafeText.h"
#include "engine/core/Scene.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TtfTextEngine.h"
#include "engine/render/Window.h"
#include "kit/sound/Music.h"
#include "kit/sound/Sound.h"
#include "looks/sound/SoundBank.h"

namespace app {

int RunWindowed(const Options& options, const SceneBuilder& build, const StepHookMaker& hook) {
  std::string servicesError;
  auto services = GameServices::Start(options.dataDir, false, servicesError);
  if (!services) {
    std::cerr << "chainburst: " << servicesError << '\n';
    return 1;
  }
  engine::WindowOptions windowOptions;
  windowOptions.size = options.size;
  windowOptions.fullscreen = options.fullscreen;
  std::string error;
  auto window = engine::Window::Open(windowOptions, &error);
  if (!window) {
    std::cerr << "chainburst: " << error << '\n';
    return 1;
  }
  std::string fontError;
  auto text = engine::TtfTextEngine::Create(&fontError);
  if (!text) spdlog::warn("Text will not be drawn: {}", fontError);

  const std::uint64_t seed = options.seed.value_or(engine::Random::SeedFromClock());
  engine::Random::Seed(seed);
  engine::Time::Reset();
  spdlog::info("Seed {}", seed);

  // Screenshots and --mute stay silent; otherwise the sound device, or silence without one.
  std::unique_ptr<engine::AudioBackend> audio;
  if (options.mute || options.screenshot)
    audio = std::make_unique<engine::NullAudioBackend>();
  else
    audio = engine::OpenAudioBackend();

  // The first scene lays itself out for the real screen, not the design size.
  engine::Screen::SetSize(window->Renderer().OutputSize());
  engine::Scene scene("Game");
  // Music and sound live on an object that survives scene changes.
  engine::GameObject& audioObject = scene.CreateObject("Audio");
  audioObject.SetPersistent(true);
  auto bank = std::make_shared<engine::SoundBank>();
  Music::AddTo(audioObject, *audio, bank);
  Sound::AddTo(audioObject, *audio, bank);
  build(scene, text.get());
  engine::FrameLoop loop(window->Renderer(), text.get(), window.get());
  loop.SetScene(&scene);
  engine::FrameLoop::StepHook input = hook ? hook(scene) : nullptr;
  // A windowed run of a fixed length (--frames without --screenshot) quits after its steps.
  const std::int64_t last = options.frames && !options.screenshot ? *options.frames : 0;
  if (input || last > 0)
    loop.SetStepHook([&loop, input, last](std::int64_t step, const engine::PointerFrame& live) {
      if (last > 0 && step >= last) loop.RequestQuit();
      return input ? input(step, live) : live;
    });
  if (options.screenshot) {
    const std::int64_t frames = options.frames.value_or(1);
    if (!engine::RunForScreenshot(loop, frames, *options.screenshot)) {
      std::cerr << "chainburst: --screenshot: could not write '" << engine::SafeUtf8(*options.screenshot) << "'\n";
      return 1;
    }
    std::cout << "Wrote " << engine::SafeUtf8(*options.screenshot) << " after " << frames << " frames\n";
    return 0;
  }

  loop.Run();
  // The error is logged; the player's game is over either way.
  services->Save();
  return 0;
}

}  // namespace app
