#pragma once
// The player's cannon on its own: the shooter with its places and touch region, a
// camera, a level stand-in and a template table of plain balls. Input goes in the way the
// window gives it, as screen pixels.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "chain/GameState.h"
#include "chain/SphereController.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "shooter/BallShooter.h"
#include "shooter/ShooterBuilder.h"
#include "shooter/ShooterOutlet.h"
#include "tests/chain/ChainFixture.h"

namespace shootertest {

struct Shot {
  SphereKind kind;
  glm::vec3 aim;
  double time;
};

struct CannonHit {
  std::string tag;
  float blockedSeconds;
};

class FakeLevel : public engine::Component, public ShooterOutlet {
 public:
  bool playing = true;
  std::vector<Shot> shots;
  std::vector<CannonHit> hits;

  void Awake() override { ShooterOutlet::current = this; }
  void OnDestroy() override {
    if (ShooterOutlet::current == this) ShooterOutlet::current = nullptr;
  }
  bool IsPlaying() const override { return playing; }
  void OnCannonShoot(SphereKind kind, const glm::vec3& aim) override { shots.push_back({kind, aim, engine::Time::time}); }
  void OnCannonHit(std::string_view tag, float blockedSeconds) override { hits.push_back({std::string(tag), blockedSeconds}); }
};

class ShooterTest : public ::testing::Test {
 protected:
  static constexpr glm::vec3 CANNON{0, -2, 0};

  void SetUp() override {
    engine::Time::Reset();
    engine::Random::Seed(5);
    engine::Input::Reset();
    engine::Screen::SetSize({engine::Screen::DESIGN_WIDTH, engine::Screen::DESIGN_HEIGHT});
    GameState::Init();
    ChainTemplates::current = &templates;
    SphereController::attacks.reset();
    SphereController::currentTypes = {{SphereKind::Sphere1, 3}, {SphereKind::Sphere2, 3}};
    engine::GameObject& eye = scene->CreateObject("Main Camera");
    eye.SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    level = &scene->CreateObject("Level").AddComponent<FakeLevel>();
    shooter = &BuildShooter(*scene, nullptr);
    Attacks layout;
    layout.cannonPosition = CANNON;
    shooter->SetUp(layout);
  }
  void TearDown() override {
    scene.reset();
    ChainTemplates::current = nullptr;
    SphereController::currentTypes.clear();
    engine::Input::Reset();
  }

  // One step with `frame` as the step's input.
  void Step(const engine::PointerFrame& frame = {}) {
    engine::Input::BeginStep(frame);
    scene->Step();
  }
  void Steps(int n, const engine::PointerFrame& frame = {}) {
    for (int i = 0; i < n; ++i) Step(frame);
  }
  void Seconds(double s, const engine::PointerFrame& frame = {}) { Steps(static_cast<int>(s * 60 + 0.5), frame); }
  // The pointer held over a world point (pressed on the first step of a hold).
  engine::PointerFrame Held(glm::vec3 world, bool down = false) const {
    engine::PointerFrame f;
    f.held = true;
    f.wentDown = down;
    f.position = camera->WorldToScreen(glm::vec2(world));
    return f;
  }
  // The pointer over a world point with nothing pressed (a mouse hovering).
  engine::PointerFrame Hover(glm::vec3 world) const {
    engine::PointerFrame f;
    f.position = camera->WorldToScreen(glm::vec2(world));
    return f;
  }
  // Past the start: the places are filled and the cannon's start block is over.
  void Ready() {
    Seconds(3.05);
    ASSERT_TRUE(shooter->Current() && shooter->Next());
    ASSERT_TRUE(shooter->canShoot);
  }
  // A tap on the play field at `world`: down on one step, up on the next.
  void Tap(glm::vec3 world) {
    Step(Held(world, true));
    engine::PointerFrame up;
    up.wentUp = true;
    up.position = camera->WorldToScreen(glm::vec2(world));
    Step(up);
  }
  bool StepUntilNotReplacing() {
    for (int i = 0; i < 60 && shooter->isReplacing; ++i) Step();
    return !shooter->isReplacing;
  }
  // The balls waiting in the cannon, wherever they are.
  int WaitingBalls() const {
    int n = 0;
    for (engine::GameObject* o : scene->Objects())
      if (const Sphere* s = o->GetComponent<Sphere>(); s && !o->IsDestroyed() && s->status == Sphere::Status::Preparing) ++n;
    return n;
  }

  chaintest::TestTemplates templates;
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("ShooterTest");
  engine::Camera* camera = nullptr;
  FakeLevel* level = nullptr;
  BallShooter* shooter = nullptr;
};

}  // namespace shootertest
