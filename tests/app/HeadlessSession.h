#pragma once
// One level in the headless play scene as a launch of the game plays it: the saved game
// and the analytics file in a data folder of the test's own, the advert service on an
// object of the scene, and the input of every step from taps on interface elements, the
// built-in player or nobody. The play's trace is kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameServices.h"
#include "app/bot/BotPlayer.h"
#include "chain/GameState.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/DialogController.h"
#include "kit/sound/Sound.h"
#include "play/level/MainController.h"
#include "play/level/PlayScene.h"
#include "play/level/PlayTrace.h"
#include "tests/support/NamedClips.h"
#include "tests/support/TempDir.h"

namespace apptest {

class HeadlessSession : public ::testing::Test {
 protected:
  static constexpr std::uint64_t SEED = 7;

  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(SEED);
    engine::Screen::SetSize({engine::Screen::DESIGN_WIDTH, engine::Screen::DESIGN_HEIGHT});
    GameState::Init();
    MainController::overnomore = 0;
    std::string error;
    services = app::GameServices::Start(data.Path().string(), false, error);
    ASSERT_TRUE(services) << error;
    Sound::AddTo(scene->CreateObject("Sound"), audio, std::make_shared<frontendtest::NamedClips>());
  }
  void TearDown() override {
    if (HasFailure()) std::fprintf(stderr, "The play's trace:\n%s", traceText.str().c_str());
    scene.reset();
    services.reset();
    engine::Input::Reset();
  }

  // Writes `json` as level 1 and builds the play scene on it; the level starts on the next step.
  MainController& Play(const std::string& json) {
    std::ofstream(levels / "Level_1.json") << json;
    PlaySetup setup;
    setup.level = 1;
    setup.levelsDir = levels.Path();
    setup.trace = &trace;
    main = &BuildPlayScene(*scene, setup);
    return *main;
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      engine::Input::BeginStep(NextInput());
      scene->Step();
    }
  }
  void Run(float seconds) { Step(static_cast<int>(seconds * 60)); }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // A finger's tap on the middle of the element: down on one step, up on the next.
  void Tap(engine::GameObject& target) {
    const engine::Rect box = engine::RectTransform::Of(target).ScreenRect();
    const glm::vec2 at{box.x + box.width / 2, box.y + box.height / 2};
    script.push_back({true, true, false, at});
    script.push_back({false, false, true, at});
    Step(2);
  }
  // The active element of that name; the test stops when there is none.
  engine::GameObject& Find(const std::string& name) {
    engine::GameObject* found = scene->Find(name);
    if (!found) throw std::runtime_error("nothing named " + name + " is on the screen");
    return *found;
  }
  static bool Showing(DialogType type) {
    const DialogController* dialogs = DialogController::instance.Get();
    return dialogs && dialogs->IsDialogShowing(type);
  }

  // The trace lines of one event, in order.
  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::vector<nlohmann::json> found;
    std::istringstream lines(traceText.str());
    for (std::string line; std::getline(lines, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event["event"] == name) found.push_back(std::move(event));
    }
    return found;
  }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  std::unique_ptr<app::GameServices> services;
  engine::NullAudioBackend audio;
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Play");
  std::ostringstream traceText;
  PlayTrace trace{traceText};
  MainController* main = nullptr;
  // While on, the level is played by the built-in player (taps still go first).
  std::optional<bot::BotPlayer> bot;

 private:
  engine::PointerFrame NextInput() {
    if (!script.empty()) {
      const engine::PointerFrame frame = script.front();
      script.pop_front();
      return frame;
    }
    return bot ? bot->NextFrame(*scene) : engine::PointerFrame{};
  }

  std::deque<engine::PointerFrame> script;
};

}  // namespace apptest
