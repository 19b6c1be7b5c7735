#pragma once
// Helpers for the tests of the home screen, the map and the navigation: an interface
// camera whose view the test sets, a recorder of analytics events and outside links, a
// wall clock the test moves, and a scene loader with builders that only write down what
// they built.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WallClock.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/outlets/DialogOutlet.h"
#include "kit/outlets/UiCameraOutlet.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/SceneLoader.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {

// A picture known only by its name.
inline engine::Sprite Named(const std::string& name) {
  engine::Sprite sprite;
  sprite.name = name;
  return sprite;
}

class FakeCamera : public UiCameraOutlet {
 public:
  UiCameraView View() const override { return view; }
  engine::Event<>* ScreenSizeChanged() override { return &changed; }

  // A screen of the design width and `visibleHeight` units, its whole height usable.
  void Phone(float visibleHeight) {
    view = {1.8f, visibleHeight / 200, 360, visibleHeight, false};
    changed.Invoke();
  }

  UiCameraView view;
  engine::Event<> changed;
};

struct LoggedEvent {
  std::string name, parameter, value;
  bool operator==(const LoggedEvent&) const = default;
};

class MenuTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    UiCameraOutlet::current = &camera;
    engine::WallClock::Install(&clock);
    AnalyticsOutlet::Install([this](std::string_view name, std::string_view parameter, std::string_view value) {
      analytics.push_back({std::string(name), std::string(parameter), std::string(value)});
    });
    CUtils::SetLinkOpener([this](const std::string& url) {
      links.push_back(url);
      return linksOpen;
    });
    CUtils::SetStorePage("https://store.example/chainburst");
  }
  void TearDown() override {
    CUtils::SetLinkOpener(nullptr);
    CUtils::SetStorePage("");
    AnalyticsOutlet::Install(nullptr);
    engine::WallClock::Install(nullptr);
    UiCameraOutlet::current = nullptr;
    FrontendTest::TearDown();
  }

  // A persistent object with the scene loader; each builder adds one object named
  // "Scene<i>" and counts the build. The loader replaces the recording outlet.
  SceneLoader& AddLoader() {
    engine::GameObject& services = scene.CreateObject("Services");
    services.SetPersistent(true);
    SceneLoader& loader = services.AddComponent<SceneLoader>();
    for (int i = 0; i < SceneLoader::SCENE_COUNT; ++i)
      loader.builders[static_cast<std::size_t>(i)] = [this, i](engine::Scene& s) {
        s.CreateObject("Scene" + std::to_string(i));
        built.push_back(i);
      };
    return loader;
  }

  bool Logged(const LoggedEvent& event) const {
    for (const LoggedEvent& e : analytics)
      if (e == event) return true;
    return false;
  }

  FakeCamera camera;
  engine::ManualWallClock clock{1.7e9};
  std::vector<LoggedEvent> analytics;
  std::vector<std::string> links;
  bool linksOpen = true;
  std::vector<int> built;
};

}  // namespace frontendtest
