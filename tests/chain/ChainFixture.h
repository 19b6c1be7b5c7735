/*
 * Runs ball chains in a scene of their own and records what they report. The chains take their
 * level from SphereController::attacks, their balls from ChainTemplates::current and their
 * listener from ChainOutlet::current. SetUp resets the shared state and installs the templates,
 * Build publishes the level and makes a FakeLevel and one chain per path, and Step then moves
 * everything on by frames. Tests call Build before they use Chain or Balls, and read the results
 * from FakeLevel's fields. Because the shared state is static, TearDown has to clear it for the
 * next test.
 */
#pragma once
// A scene with a level controller stand-in, a template table of plain balls and one or two
// chains on a level built in the test, stepped frame by frame.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "chain/Attacks.h"
#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Paths.h"
#include "chain/Pusher.h"
#include "chain/SphereController.h"
#include "chain/Trace.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace chaintest {

struct WaveStart {
  int path, wave, balls;
  double time;
};

// Records what the chains report and serves the level-wide calls.
class FakeLevel : public engine::Component, public ChainOutlet {
 public:
  std::vector<SphereKind> holeKinds;
  std::vector<int> clearedPaths;
  double completeTime = 0;
  std::vector<std::pair<glm::vec3, int>> bonuses;
  std::vector<WaveStart> waves;
  int resumed = 0;
  // Filled by Build with pointers to components the scene owns; they end with the scene.
  std::vector<SphereController*> chains;

  void Awake() override { ChainOutlet::current = this; }
  void OnDestroy() override {
    // Clears the pointer only if it is still this one, so a listener that has since taken over is
    // not cut off.
    if (ChainOutlet::current == this) ChainOutlet::current = nullptr;
  }

  void OnCompletePath(int pathIndex) override { clearedPaths.push_back(pathIndex); }
  // Keeps the latest time reported: calls with 3, 8 and 5 leave 8.
  void SetCompleteTime(double time) override { completeTime = std::max(completeTime, time); }
  // Stores the kind and not the ball, which may be destroyed before the test looks.
  void IncreaseFallingHole(const Sphere& ball) override { holeKinds.push_back(ball.type); }
  void GiveCompliment(const glm::vec3& position, int bonus) override { bonuses.emplace_back(position, bonus); }
  void OnWaveStart(int path, int wave, int balls) override { waves.push_back({path, wave, balls, engine::Time::time}); }
  void ResumePlaying() override { ++resumed; }
  std::vector<SphereController*> Chains() override { return chains; }
  engine::Owner LevelOwner() override { return engine::Owner(*this); }
};

// Plain balls: a Sphere of the kind, tagged like the game's.
inline engine::Template BallOf(SphereKind kind) {
  // The kind is captured by value because the template runs long after BallOf has returned.
  return [kind](engine::GameObject& o) {
    o.SetTag("Sphere");
    o.AddComponent<Sphere>().type = kind;
  };
}

inline constexpr float TRACE_SPEED = 6;

struct TestTemplates : ChainTemplates {
  TestTemplates() {
    // The position in `spheres` is the colour's number, so entry c must make NormalKind(c); the
    // colour balls all share one kind.
    for (int c = 0; c < NORMAL_COLOURS; ++c) {
      spheres.push_back(BallOf(NormalKind(c)));
      sphereColors.push_back(BallOf(SphereKind::Color));
    }
    // A pusher is its own component but carries the "Sphere" tag, and chains keep it in the same
    // list as their balls.
    pusher = [](engine::GameObject& o) {
      o.SetTag("Sphere");
      o.AddComponent<Pusher>().type = SphereKind::Pusher;
    };
    multiColor = BallOf(SphereKind::MultiColor);
    bomb = BallOf(SphereKind::Bomb);
    hidden = BallOf(SphereKind::Hidden);
    black = BallOf(SphereKind::Black);
    fire = BallOf(SphereKind::Fire);
    ultimate = BallOf(SphereKind::Ultimate);
    ghost = BallOf(SphereKind::Ghost);
    thunder = BallOf(SphereKind::Thunder);
    bombTime = BallOf(SphereKind::BombTime);
    laser = BallOf(SphereKind::Laser);
    arrow = BallOf(SphereKind::Arrow);
    stone = BallOf(SphereKind::Stone);
    // Two equal entries, one for each number of paths the tests use.
    for (int paths = 1; paths <= 2; ++paths)
      trace.push_back([](engine::GameObject& o) {
        auto& t = o.AddComponent<Trace>();
        t.type = SphereKind::Trace;
        t.speed = TRACE_SPEED;
      });
    ballShadow = [](engine::GameObject& o) { o.SetTag("Shadow"); };
    iceCover = [](engine::GameObject& o) {
      o.SetTag("Ice");
      o.AddComponent<engine::SpriteRenderer>();
    };
    // The pictures have a name and no image, so a test can tell the layers apart by name: "ice1"
    // is at index 0 and "ice4" at index 3.
    for (int layers = 1; layers <= 4; ++layers) {
      engine::Sprite picture;
      picture.name = "ice" + std::to_string(layers);
      iceCoverSprites.push_back(picture);
    }
    sphereExplosion = [](engine::GameObject& o) { o.SetTag("Explosion"); };
  }
};

// Nodes of a gently winding path about `length` units long, from y = length / 2 down.
inline std::vector<glm::vec3> Winding(float length, float x = 0) {
  std::vector<glm::vec3> nodes;
  // n counts the steps between nodes and is at least 1 for a length of 0 or more, so the division
  // below never meets zero. Length 10 gives n = 6: seven nodes from y = 5 to y = -5, with x
  // switching between 0.8 left and 0.8 right of `x`.
  const int n = static_cast<int>(length / 2) + 1;
  for (int i = 0; i <= n; ++i)
    nodes.push_back({x + ((i % 2) ? 0.8f : -0.8f), length / 2 - length * static_cast<float>(i) / n, 0});
  return nodes;
}

inline Attack Listed(std::string balls, float delay = 0) {
  Attack a;
  a.listBalls = std::move(balls);
  a.delay = delay;
  return a;
}

// Equal bounds give a wave of known size, as RandomWave(4, 4) does, while the colours stay random.
inline Attack RandomWave(int from, int to, float delay = 0) {
  Attack a;
  a.ballFrom = from;
  a.ballTo = to;
  a.delay = delay;
  return a;
}

class ChainTest : public ::testing::Test {
 protected:
  // These are statics that outlive a test, so each is set back here; the constant seed makes the
  // random waves the same on every run.
  void SetUp() override {
    engine::Time::Reset();
    engine::Random::Seed(7);
    GameState::Init();
    GameState::pauseGame = false;
    SphereController::isPausing = false;
    SphereController::endPausedTime = 0;
    SphereController::lastSphere = 0;
    SphereController::sameSpheres = 0;
    ChainTemplates::current = &templates;
  }
  void TearDown() override {
    // The scene goes first, while the templates and the level are still set, so components that
    // are being destroyed can still reach them.
    scene.reset();
    ChainTemplates::current = nullptr;
    SphereController::attacks.reset();
  }

  // A level on the given paths with the given waves; numPaths follows the paths.
  static Attacks Level(std::vector<std::vector<glm::vec3>> paths, std::vector<Attack> waves) {
    Attacks level;
    level.numPaths = static_cast<int>(paths.size());
    // The copy must come before the next line, which moves `paths` away and leaves nothing to
    // read.
    level.pathNodes = paths;
    level.paths = Paths::MakeTemplate(std::move(paths));
    level.attacks = std::move(waves);
    return level;
  }

  // Makes the level controller stand-in and one chain per path (not yet started).
  void Build(const Attacks& level) {
    // The chains share a copy of the level, so a test may pass a temporary, as in
    // Build(Level(...)).
    SphereController::attacks = std::make_shared<const Attacks>(level);
    fake = &scene->CreateObject("Level").AddComponent<FakeLevel>();
    holder = &scene->CreateObject("Chains");
    for (int i = 0; i < level.numPaths; ++i) {
      auto& chain = holder->AddComponent<SphereController>();
      // The index ties a chain to its path and must be set before the first Step starts the chain.
      chain.index = i;
      chains.push_back(&chain);
      fake->chains.push_back(&chain);
    }
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene->Step();
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 0.1 s is 6 frames.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // Steps until `done` holds, at most `seconds` of game time; false if it never did.
  bool StepUntil(const std::function<bool()>& done, double seconds = 60) {
    // The condition is tested before each frame, so one that already holds costs no step; the call
    // after the loop covers the last frame.
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      scene->Step();
    }
    return done();
  }

  // at() throws for a path that Build made no chain for, where plain indexing would read past the
  // end.
  SphereController& Chain(int i = 0) { return *chains.at(static_cast<std::size_t>(i)); }
  std::vector<Sphere*> Balls(int chain = 0) {
    // A snapshot from the front ball to the rearmost; take a new one after frames or calls that
    // may add or remove balls.
    std::vector<Sphere*> out;
    for (const auto& s : Chain(chain).spheres) out.push_back(s.Get());
    return out;
  }
  // Runs through the frames until the chain holds `count` entries.
  bool WaitForBalls(std::size_t count, int chain = 0, double seconds = 60) {
    // The count includes pushers, since they are entries of the chain too.
    return StepUntil([&] { return Chain(chain).spheres.size() >= count; }, seconds);
  }
  static float PathDistance(const Sphere& behind, const Sphere& ahead) { return behind.GetDistance(behind, ahead); }

  // Declared before `scene`, so it is destroyed after it and the templates outlive the objects
  // made from them.
  TestTemplates templates;
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("ChainTest");
  // Null until Build, like `holder`; the scene owns both, so neither may be used after TearDown.
  FakeLevel* fake = nullptr;
  engine::GameObject* holder = nullptr;
  std::vector<SphereController*> chains;
};

}  // namespace chaintest
