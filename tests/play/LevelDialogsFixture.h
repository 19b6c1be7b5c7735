/*
 * Lets tests drive the level's dialogs without a real level. The dialogs reach their level through
 * LevelDialogsOutlet::current, which the fixture points at a FakeLevel: a test sets the fake's
 * fields to choose the answers, acts on the dialogs, then reads what was recorded. The fixture
 * also resets the static state that would otherwise carry over from one test to the next.
 */
#pragma once
// The level's dialogs and controls in a headless front-end scene (a fresh preference
// store, silent audio, pointer taps), over a stand-in level that writes down what they ask
// of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chain/GameState.h"
#include "engine/core/GameObject.h"
#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/Toast.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/LevelDialogs.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/QuitGameDialog.h"
#include "tests/support/DialogTestSupport.h"

namespace leveltest {

// Queries answer straight from the public fields, and commands only count or note the call, so a
// command has no effect on the game. `calls` keeps the order in which the ball and item commands
// came.
class FakeLevel : public LevelDialogsOutlet {
 public:
  bool IsLevelCompleted() const override { return completed; }
  bool IsLevelWon() const override { return won; }
  void EndLevel(std::string_view reason) override {
    ++completes;
    // From here on IsLevelCompleted() answers true, as a dialog would find after ending a level.
    // `won` is left as the test set it.
    completed = true;
    endReasons.push_back(std::string(reason));
  }
  void OnCompletePath(int pathIndex) override { completedPaths.push_back(pathIndex); }
  void BackwardAds() override { ++backwardAds; }
  std::optional<SphereKind> CurrentBallKind() const override { return loaded; }
  void CreateBomb() override { calls.push_back("CreateBomb"); }
  void CreateMultiColors() override { calls.push_back("CreateMultiColors"); }
  void CreateColor() override { calls.push_back("CreateColor"); }
  void CreateUltimate() override { calls.push_back("CreateUltimate"); }
  int NumDroppingBomb() const override { return droppingBombs; }
  void RainBomb() override { calls.push_back("RainBomb"); }
  void Backward() override { calls.push_back("Backward"); }
  bool EnoughTimeToShowInterstitial() const override { return advertGateOpen; }
  void ShowInterstitial() override { ++interstitials; }
  void Trace(std::string_view event, const nlohmann::ordered_json& fields) override {
    nlohmann::ordered_json line = fields;
    // Added to a copy, so the caller's fields stay as they are; a field already called "event"
    // would be overwritten.
    line["event"] = std::string(event);
    trace.push_back(line);
  }

  // The trace lines of one event.
  std::vector<nlohmann::ordered_json> Traced(const std::string& event) const {
    std::vector<nlohmann::ordered_json> found;
    // Reading a missing key from a const object is not allowed in this JSON library; Trace() puts
    // "event" on every line it stores.
    for (const auto& line : trace)
      if (line["event"] == event) found.push_back(line);
    return found;
  }

  bool completed = false;
  bool won = false;
  int completes = 0;
  std::vector<std::string> endReasons;
  std::vector<int> completedPaths;
  int backwardAds = 0;
  std::optional<SphereKind> loaded = SphereKind::Sphere2;
  std::vector<std::string> calls;
  int droppingBombs = 0;
  bool advertGateOpen = false;
  int interstitials = 0;
  std::vector<nlohmann::ordered_json> trace;
};

class LevelDialogsTest : public frontendtest::FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    GameState::Init();
    GameState::pauseGame = false;
    // These counters are static and decide which result shows an advert, so a count left by an
    // earlier test would shift it.
    CompleteDialog::adscount = 0;
    PauseDialog::adscount = 0;
    QuitGameDialog::quitApplication = nullptr;
    // Set before the dialogs are built and stepped, so that whatever they ask at the start already
    // reaches the fake.
    LevelDialogsOutlet::current = &level;
    AddAudio();
    built = BuildLevelDialogs(scene, nullptr);
    Step();
  }
  void TearDown() override {
    // The fake dies with the fixture, so the static pointer must not keep its address.
    LevelDialogsOutlet::current = nullptr;
    QuitGameDialog::quitApplication = nullptr;
    GameState::pauseGame = false;
    FrontendTest::TearDown();
  }

  DialogController& Dialogs() { return *built.dialogs; }
  // Makes and shows a dialog of `type` the way the level does, and lets it start.
  template <class D>
  D& Open(DialogType type, DialogShow option = DialogShow::REPLACE_CURRENT) {
    Dialog* dialog = Dialogs().GetDialog(type);
    EXPECT_NE(dialog, nullptr);
    // `type` and D have to agree: the cast gives null when the controller made a dialog of another
    // class.
    auto* typed = dynamic_cast<D*>(dialog);
    EXPECT_NE(typed, nullptr) << DialogTypeName(type);
    Dialogs().ShowDialog(dialog, option);
    Step();
    return *typed;
  }
  Dialog* Current() { return Dialogs().current.Get(); }
  // The node named `path` ("Rubies", "Complete/Replay") under the current dialog.
  engine::GameObject& Child(Dialog& dialog, const std::string& path) {
    engine::GameObject* node = &dialog.Object();
    std::size_t from = 0;
    // Goes down one name per turn. For "Complete/Replay" the slash is at 8, so "Complete" is
    // looked up first, then "Replay" from 9, where no further slash ends the loop. A name that
    // isn't found leaves null and stops the walk.
    while (node && from <= path.size()) {
      const std::size_t slash = path.find('/', from);
      node = node->FindChild(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  // An empty string means that there is no toast, so tests can compare without checking the
  // instance.
  std::string ToastShown() const { return Toast::instance ? Toast::instance->ShownMessage() : std::string(); }

  FakeLevel level;
  LevelDialogs built;
};

}  // namespace leveltest
