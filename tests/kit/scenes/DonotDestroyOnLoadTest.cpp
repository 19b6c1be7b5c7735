/*
 * Checks that one set of services lives through scene loads, and that a scene's controller creates
 * it when needed, counts the entry, saves and starts the music. Controllers are built inside
 * Instantiate() so that their fields are filled before they use them; steps then run what waits
 * for the first frame. RestartAfterCrash() shows what had been saved by that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "kit/scenes/BaseController.h"
#include "kit/scenes/DonotDestroyOnLoad.h"
#include "kit/scenes/JobWorker.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

class DonotDestroyOnLoadTest : public MenuTest {};

TEST_F(DonotDestroyOnLoadTest, TheFirstSurvivesLoadsAndASecondDestroysItself) {
  SceneLoader& loader = AddLoader();
  // The services start in the middle of a tree: they must leave Holder, which goes with the old
  // scene, and take Music along.
  engine::GameObject& holder = scene.CreateObject("Holder");
  engine::GameObject& services = scene.CreateObject("Kept", &holder);
  engine::GameObject& music = scene.CreateObject("Music", &services);
  DonotDestroyOnLoad& first = services.AddComponent<DonotDestroyOnLoad>();
  EXPECT_EQ(DonotDestroyOnLoad::instance.Get(), &first);
  EXPECT_EQ(services.Parent(), nullptr) << "only a whole tree can survive, so it becomes a root";
  EXPECT_TRUE(services.IsPersistent());

  // A reloaded scene brings its own copy along.
  loader.builders[1] = [](engine::Scene& s) { s.CreateObject("Copy").AddComponent<DonotDestroyOnLoad>(); };
  loader.Load(1);
  // The searches below need the new scene built and its copy already gone, so two frames are run
  // first.
  Step();
  Step();
  EXPECT_EQ(DonotDestroyOnLoad::instance.Get(), &first);
  EXPECT_EQ(scene.Find("Copy"), nullptr);
  EXPECT_EQ(scene.Find("Holder"), nullptr);
  EXPECT_EQ(scene.Find("Kept"), &services);
  EXPECT_EQ(scene.Find("Music"), &music);
}

TEST_F(DonotDestroyOnLoadTest, TheControllerMakesTheServicesOnlyWhenNoneExist) {
  int made = 0;
  const engine::Template services = [&made](engine::GameObject& object) {
    ++made;
    object.AddComponent<DonotDestroyOnLoad>();
  };
  // The reference is taken from a pointer set inside the lambda, which works because Instantiate()
  // runs it before returning.
  const auto controller = [this, &services](const std::string& name) -> BaseController& {
    BaseController* built = nullptr;
    scene.Instantiate([&](engine::GameObject& o) {
      built = &o.AddComponent<BaseController>();
      built->sceneName = name;
      built->donotDestroyOnLoad = services;
    });
    return *built;
  };
  controller("Home");
  controller("Map");
  // The second controller finds the instance that the first one made, so the template is run once
  // for both scenes.
  EXPECT_EQ(made, 1);
  EXPECT_NE(DonotDestroyOnLoad::instance.Get(), nullptr);
}

TEST_F(DonotDestroyOnLoadTest, TheControllerCountsEntriesSavesAndPlaysItsMusic) {
  AddAudio();
  JobWorker& worker = scene.CreateObject("JobWorker").AddComponent<JobWorker>();
  std::vector<std::string> entered;
  worker.onEnterScene = [&entered](const std::string& name) { entered.push_back(name); };
  // Switched off beforehand, so that finding it on again can only come from the controller.
  CPlayerPrefs::UseRijndael(false);
  BaseController* controller = nullptr;
  scene.Instantiate([&](engine::GameObject& o) {
    controller = &o.AddComponent<BaseController>();
    controller->sceneName = "Map";
    controller->music = Music::Type::Home;
  });
  // Encryption and the entry count are in place before any step; the listener's call is checked
  // after the first one.
  EXPECT_TRUE(CPlayerPrefs::UsingRijndael());
  EXPECT_EQ(controller->numofEnterScene, 1);
  Step();
  EXPECT_EQ(entered, std::vector<std::string>{"Map"});
  // Saved on the first frame: a crash now keeps the count.
  RestartAfterCrash();
  EXPECT_EQ(CUtils::GetNumofEnterScene("Map"), 1);
  Run(0.7f);
  EXPECT_EQ(music->currentType, Music::Type::Home);
}

// A phone may end a game in the background without warning.
TEST_F(DonotDestroyOnLoadTest, TheControllerSavesWhenTheApplicationGoesAwayAndComesBack) {
  scene.Instantiate([](engine::GameObject& o) { o.AddComponent<BaseController>().sceneName = "Main"; });
  Step();
  // The two passes store different numbers, 12 and 13, so the second cannot succeed on what the
  // first one saved.
  for (const bool away : {true, false}) {
    CPlayerPrefs::SetInt("rubies", away ? 12 : 13);
    engine::Application::onPause.Invoke(away);
    RestartAfterCrash();
    EXPECT_EQ(CPlayerPrefs::GetInt("rubies"), away ? 12 : 13) << (away ? "going away" : "coming back");
  }
}

}  // namespace
}  // namespace frontendtest
