#pragma once
// A headless front-end scene: a fresh preference store, an interface canvas with its event
// system, the silent audio (Music and Sound on players of a NullAudioBackend, with tiny
// clips so nothing is synthesized), pointer taps and game-time stepping.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "kit/outlets/DialogOutlet.h"
#include "kit/sound/Music.h"
#include "kit/sound/Sound.h"
#include "tests/support/NamedClips.h"
#include "tests/support/ScreenPrefsTest.h"

namespace frontendtest {

// Writes down what the dialogs ask of the game above them.
class RecordingOutlet : public DialogOutlet {
 public:
  void ShowBannerAd() override { ++bannersShown; }
  void CloseBannerAd() override { ++bannersClosed; }
  void LoadScene(int sceneIndex) override { loadedScenes.push_back(sceneIndex); }

  int bannersShown = 0;
  int bannersClosed = 0;
  std::vector<int> loadedScenes;
};

class FrontendTest : public prefstest::ScreenPrefsTest {
 protected:
  void SetUp() override {
    ScreenPrefsTest::SetUp();
    DialogOutlet::current = &outlet;
    events = &scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    canvas = &scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    DialogOutlet::current = nullptr;
    ScreenPrefsTest::TearDown();
  }

  // Music and Sound on one object, every clip a tiny named one.
  void AddAudio() {
    engine::GameObject& services = scene.CreateObject("Audio");
    music = &Music::AddTo(services, audio);
    for (std::size_t i = 1; i < Music::TRACK_COUNT; ++i)
      music->musicClips[i] = Clip(std::string(SoundNames::MUSIC[i - 1]), 2.0f);
    sound = &Sound::AddTo(services, audio);
    for (std::size_t i = 0; i < Sound::EFFECT_COUNT; ++i)
      sound->otherClips[i] = Clip(std::string(SoundNames::EFFECTS[i]));
    sound->buttonClips[0] = Clip("Click");
  }

  // The recorded requests of one player, of one kind.
  std::vector<engine::AudioEvent> Requests(const std::string& player, engine::AudioEvent::Kind kind) const {
    std::vector<engine::AudioEvent> found;
    for (const auto& e : audio.Events())
      if (e.player == player && e.kind == kind) found.push_back(e);
    return found;
  }
  int Clicks() const { return static_cast<int>(Requests("sound", engine::AudioEvent::Kind::ONE_SHOT).size()); }

  void Step(const engine::PointerFrame& frame = {}) {
    engine::Input::BeginStep(frame);
    scene.Step();
    audio.Advance(engine::Time::FIXED_DELTA);
  }
  // Steps of 1/60 s for about `seconds` of game time.
  void Run(float seconds) {
    const int steps = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < steps; ++i) Step();
  }
  void PressBack() { Step({false, false, false, {0, 0}, true}); }
  // A tap on the middle of a node's rectangle, as a finger gives it.
  void Tap(engine::GameObject& target) {
    const engine::Rect box = engine::RectTransform::Of(target).ScreenRect();
    const glm::vec2 at{box.x + box.width / 2, box.y + box.height / 2};
    Step({true, true, false, at});
    Step({false, false, true, at});
  }

  engine::Scene scene;
  engine::NullAudioBackend audio;
  RecordingOutlet outlet;
  engine::EventSystem* events = nullptr;
  engine::Canvas* canvas = nullptr;
  Music* music = nullptr;
  Sound* sound = nullptr;
};

}  // namespace frontendtest
