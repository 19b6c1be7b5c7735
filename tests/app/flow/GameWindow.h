#pragma once
// One launch of the game as the window build runs it: the settings and the saved game in a
// data folder, a window under SDL's dummy video driver (software renderer, real fonts),
// the surviving audio object on silent players, BuildGame, and the frame loop whose step
// hook feeds scripted input: taps on named interface elements, or the built-in player
// while a level is on. Set CHAINBURST_SCREENSHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameFlow.h"
#include "app/GameServices.h"
#include "app/bot/BotPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/TtfTextEngine.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/DialogController.h"
#include "kit/scenes/SceneLoader.h"
#include "kit/sound/Music.h"
#include "kit/sound/Sound.h"
#include "kit/store/LevelFiles.h"
#include "looks/art/ArtLibrary.h"

namespace flowtest {

inline std::filesystem::path ShotFolder(const std::filesystem::path& fallback) {
  const char* keep = std::getenv("CHAINBURST_SCREENSHOTS");
  return (keep && *keep) ? std::filesystem::path(keep) : fallback;
}

// Fills the test's level folder: `first` (the text of a level file) as level 1, then the
// game's own levels 2 to `last`.
inline void FillLevels(const std::filesystem::path& levels, const std::string& first, int last) {
  std::ofstream(LevelFiles::File(levels, 1)) << first;
  for (int level = 2; level <= last; ++level)
    std::filesystem::copy_file(LevelFiles::File(CHAINBURST_SOURCE_DIR "/assets/levels", level),
                               LevelFiles::File(levels, level));
}

// The test data's short, fast level 1 (one path, two colours, an easy score bar, no item
// drops), as text.
inline std::string FlowLevel() {
  std::ifstream in(std::filesystem::path(CHAINBURST_TEST_DATA) / "level_play_flow.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A clip of silence, so that no music or effect is synthesized in tests.
inline std::shared_ptr<const engine::AudioClip> Silence(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(name, std::vector<std::int16_t>(200, 0));
}

class GameWindow {
 public:
  // `setUp` may change the game's context (and the saved game) before the game is built,
  // as the command line does.
  GameWindow(const std::filesystem::path& dataDir, glm::ivec2 size, const std::filesystem::path& levelsDir,
             const std::function<void(app::GameContext&)>& setUp = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Time::Reset();
    engine::Input::Reset();
    std::string error;
    services = app::GameServices::Start(dataDir.string(), false, error);
    if (!services) throw std::runtime_error(error);
    engine::WindowOptions options;
    options.size = size;
    window = engine::Window::Open(options, &error);
    if (!window) throw std::runtime_error(error);
    text = engine::TtfTextEngine::Create(&error);
    if (!text) throw std::runtime_error(error);
    engine::Screen::SetSize(window->PixelSize());

    engine::GameObject& audioObject = scene.CreateObject("Audio");
    audioObject.SetPersistent(true);
    Music& music = Music::AddTo(audioObject, audio);
    for (std::size_t i = 1; i < Music::TRACK_COUNT; ++i) music.musicClips[i] = Silence("music");
    Sound& sound = Sound::AddTo(audioObject, audio);
    for (auto& clip : sound.otherClips) clip = Silence("effect");
    sound.buttonClips[0] = Silence("click");

    app::GameContext context;
    context.art = &art;
    context.levelsDir = levelsDir;
    context.quit = [this] { quitAsked = true; };
    // Adverts end at once, as for the bot, so no card stands over the game.
    context.instantAdverts = true;
    if (setUp) setUp(context);
    app::BuildGame(scene, context);
    loop = std::make_unique<engine::FrameLoop>(window->Renderer(), text.get(), window.get());
    loop->SetScene(&scene);
    loop->SetStepHook([this](std::int64_t, const engine::PointerFrame&) { return NextInput(); });
  }

  int Scene() const { return SceneLoader::instance ? SceneLoader::instance->CurrentScene() : -1; }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) loop->Step();
  }
  // Steps until `done` holds or `maxSteps` have run; true when it held.
  bool RunUntil(const std::function<bool()>& done, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      loop->Step();
    }
    return done();
  }

  // The active interface element of that name, if any.
  engine::GameObject* Find(const std::string& name) const { return scene.Find(name); }

  // A finger's tap on the middle of the element: down on one step, up on the next.
  void Tap(const engine::GameObject& target) {
    const engine::Rect box = engine::RectTransform::Of(const_cast<engine::GameObject&>(target)).ScreenRect();
    const glm::vec2 at{box.x + box.width / 2, box.y + box.height / 2};
    script.push_back({true, true, false, at});
    script.push_back({false, false, true, at});
    Step(2);
  }
  // The same tap at a point of the screen, in output pixels (y downwards).
  void TapAt(glm::vec2 at) {
    script.push_back({true, true, false, at});
    script.push_back({false, false, true, at});
    Step(2);
  }
  // A tap on the play field at a point of the world, as the main camera shows it.
  void TapWorld(glm::vec2 world) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) throw std::runtime_error("the scene has no main camera");
    TapAt(camera->WorldToScreen(world));
  }
  // A dialog of that type is on screen (shown, not going).
  // From the home screen by the play button to the map, and on by level 1's button into the
  // play scene, as a player goes.
  ::testing::AssertionResult PlayLevelOne() {
    if (!RunUntil([&] { return Find("Play") != nullptr; }, 60)) return ::testing::AssertionFailure() << "no Play button";
    Step(20);
    Tap(*Find("Play"));
    if (!RunUntil([&] { return Find("Level_1") != nullptr; }, 120))
      return ::testing::AssertionFailure() << "no button of level 1 on the map";
    Step(40);
    Tap(*Find("Level_1"));
    if (!RunUntil([&] { return Scene() == SceneLoader::PLAY_SCENE; }, 120))
      return ::testing::AssertionFailure() << "level 1 did not start";
    return ::testing::AssertionSuccess();
  }
  static bool Showing(DialogType type) {
    const DialogController* dialogs = DialogController::instance.Get();
    return dialogs && dialogs->IsDialogShowing(type);
  }

  void PressBack() {
    script.push_back({false, false, false, {0, 0}, true});
    Step();
  }

  bool Shot(const std::filesystem::path& file) {
    const std::optional<engine::Image> frame = loop->DrawAndCapture();
    return frame && frame->WritePng(file.string());
  }

  // Some pictures are laid out from what the previous frame measured (a message's width):
  // one frame is drawn and stepped before the one kept.
  bool SettledShot(const std::filesystem::path& file) {
    loop->Draw();
    Step();
    return Shot(file);
  }

  // While on, levels are played by the built-in player.
  std::optional<bot::BotPlayer> bot;
  bool quitAsked = false;

  std::unique_ptr<app::GameServices> services;
  engine::ArtLibrary art;
  engine::NullAudioBackend audio;
  engine::Scene scene{"Game"};
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::TtfTextEngine> text;
  std::unique_ptr<engine::FrameLoop> loop;

 private:
  engine::PointerFrame NextInput() {
    if (!script.empty()) {
      const engine::PointerFrame frame = script.front();
      script.pop_front();
      return frame;
    }
    if (bot && Scene() == SceneLoader::PLAY_SCENE) return bot->NextFrame(scene);
    return {};
  }

  std::deque<engine::PointerFrame> script;
};

}  // namespace flowtest
