#pragma once
// The real play scene on a level file written by the test, stepped frame by frame, with
// the trace and the silent audio output recorded.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chain/GameState.h"
#include "chain/SphereController.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "kit/sound/Sound.h"
#include "play/level/MainController.h"
#include "play/level/PlayScene.h"
#include "play/level/PlayTrace.h"
#include "shooter/BallShooter.h"
#include "tests/support/NamedClips.h"
#include "tests/support/TempDir.h"

namespace playtest {

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Random::Seed(11);
    MainController::overnomore = 0;
    Sound::AddTo(scene->CreateObject("Sound"), audio, std::make_shared<frontendtest::NamedClips>());
  }
  void TearDown() override { scene.reset(); }

  // Writes `json` as Level_`n`.json and builds the play scene on it.
  MainController& Play(const std::string& json, int n = 1) {
    std::ofstream(dir / ("Level_" + std::to_string(n) + ".json")) << json;
    PlaySetup setup;
    setup.level = n;
    setup.levelsDir = dir.Path();
    setup.trace = &trace;
    setup.colliders = false;
    main = &BuildPlayScene(*scene, setup);
    return *main;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene->Step();
  }
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      scene->Step();
    }
    return done();
  }

  // The trace so far, one object per line.
  std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> out;
    std::istringstream lines(traceText.str());
    for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  std::vector<nlohmann::json> Events(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (auto& e : Events())
      if (e["event"] == name) out.push_back(e);
    return out;
  }
  int Sounds(const std::string& clip) const {
    int n = 0;
    for (const auto& e : audio.Events())
      if (e.kind == engine::AudioEvent::Kind::ONE_SHOT && e.clip == clip) ++n;
    return n;
  }

  engine::testing::TempDir dir;
  std::ostringstream traceText;
  PlayTrace trace{traceText};
  engine::NullAudioBackend audio;
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("PlayTest");
  MainController* main = nullptr;
};

// One path straight down the field, and a wave long enough that nothing ends the level.
inline const char* const LONG_LEVEL = R"({
  "paths": [[[0, 40], [0, -40]]],
  "attacks": [{"listBalls": "1 2 3 4 5 1 2 3 4 5 1 2"}]
})";

// One path down the field, long enough that the wave has slowed to its default speed when
// it reaches the hole.
inline const char* const SHORT_LEVEL = R"({
  "paths": [[[0, 8], [0, -8]]],
  "attacks": [{"listBalls": "1 2 3 4 5 1 2 3 4 5 1 2"}]
})";

// The play scene on LONG_LEVEL, with the first ball loaded in the shooter.
class ShooterReadyTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    GameState::Init();
    SphereController::isPausing = false;
    Play(LONG_LEVEL);
    ASSERT_TRUE(StepUntil([] { return BallShooter::instance && BallShooter::instance->Current(); }, 3));
  }
};

}  // namespace playtest
