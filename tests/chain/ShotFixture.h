#pragma once
// Chains on a straight path along y = 1 (from x = -6 towards the hole at x = 6) with
// balls that carry their trigger colliders, so shots, insertions and merges happen
// through the real contacts. The level stand-in also records the scores, explosions,
// insertions and merges the chain reports.
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "ChainFixture.h"
#include "engine/physics/CircleCollider.h"

namespace chaintest {

class ShotLevel : public FakeLevel {
 public:
  struct Explosion {
    int size, points;
    std::int64_t frame;
  };
  struct Merge {
    bool reversing;
    std::int64_t frame;
  };
  std::vector<int> scores;
  std::vector<Explosion> explosions;
  std::vector<Merge> merges;
  std::vector<int> insertIndices;
  std::vector<std::vector<SphereKind>> praised;
  int updateBalls = 0;

  void AddScore(int points) override { scores.push_back(points); }
  void OnExplode(int, int size, int points) override { explosions.push_back({size, points, engine::Time::frameCount}); }
  void OnMerge(int, bool reversing) override { merges.push_back({reversing, engine::Time::frameCount}); }
  void OnInsert(int, int index, SphereKind) override { insertIndices.push_back(index); }
  void UpdateBalls() override { ++updateBalls; }
  void GiveCompliment(const std::vector<Sphere*>& group) override {
    std::vector<SphereKind> kinds;
    for (const Sphere* s : group) kinds.push_back(s->type);
    praised.push_back(kinds);
  }
  using FakeLevel::GiveCompliment;
};

inline engine::Template TouchBall(SphereKind kind) {
  return [kind](engine::GameObject& o) {
    o.SetTag("Sphere");
    o.AddComponent<Sphere>().type = kind;
    o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
  };
}

struct TouchTemplates : TestTemplates {
  TouchTemplates() {
    for (int c = 0; c < NORMAL_COLOURS; ++c) spheres[static_cast<std::size_t>(c)] = TouchBall(NormalKind(c));
    multiColor = TouchBall(SphereKind::MultiColor);
    hidden = TouchBall(SphereKind::Hidden);
    black = TouchBall(SphereKind::Black);
    thunder = TouchBall(SphereKind::Thunder);
    bomb = TouchBall(SphereKind::Bomb);
    pusher = [](engine::GameObject& o) {
      o.SetTag("Sphere");
      o.AddComponent<Pusher>().type = SphereKind::Pusher;
      o.AddComponent<engine::CircleCollider>(Sphere::RADIUS);
    };
    for (int left = 0; left < 4; ++left) breakIceFx.push_back([](engine::GameObject& o) { o.SetTag("IceBreak"); });
    hiddenExplosion = [](engine::GameObject& o) { o.SetTag("Reveal"); };
  }
  void ShowColour(Sphere& sphere, int colour) override { shown.emplace_back(&sphere, colour); }
  std::vector<std::pair<Sphere*, int>> shown;
};

constexpr SphereKind R = SphereKind::Sphere1, G = SphereKind::Sphere2, B = SphereKind::Sphere3, Y = SphereKind::Sphere4;
constexpr SphereKind PUSHER = SphereKind::Pusher, MULTI = SphereKind::MultiColor, HIDDEN = SphereKind::Hidden;

class ShotTest : public ChainTest {
 protected:
  static constexpr float LINE_Y = 1;

  void SetUp() override {
    ChainTest::SetUp();
    ChainTemplates::current = &touch;
    Sphere::a = 0;
    SphereController::a = 0;
    SphereController::currentTypes.clear();
    Attacks line = Level({{{-6, LINE_Y, 0}, {0, LINE_Y, 0}, {6, LINE_Y, 0}}}, {});
    line.speed = 0.5f;
    SphereController::attacks = std::make_shared<const Attacks>(line);
    level = &scene->CreateObject("Level").AddComponent<ShotLevel>();
    fake = level;
    holder = &scene->CreateObject("Chains");
    SphereController& chain = holder->AddComponent<SphereController>();
    chains.push_back(&chain);
    fake->chains.push_back(&chain);
    Step();  // the chain lays out its path
  }

  // A run of `kinds` (front first) with its lead ball at x = `headX`, rolling at `speed`
  // towards the hole (or standing still).
  std::vector<Sphere*> Run(const std::vector<SphereKind>& kinds, float headX, float speed = 0) {
    std::vector<Sphere*> run;
    for (std::size_t i = 0; i < kinds.size(); ++i) run.push_back(Chain().Spawn(i == 0, kinds[i]));
    Settle(*run.front(), headX, speed);
    return run;
  }
  // Puts a lead ball at x (on the line) with a fixed speed, and lets its followers line up.
  void Settle(Sphere& lead, float x, float speed) {
    Step();  // first frames: the entry rush is set, then replaced below
    Place(lead, x);
    lead.tweeningTo.reset();
    lead.SetSpeedAtOnce(speed);
    Step();
  }
  void Place(Sphere& ball, float x) {
    const Waypoints& path = Chain().GetWaypoints();
    int segment = 0;
    while (segment + 2 < path.Count() && path[segment + 1].x <= x) ++segment;
    ball.PlaceAt({x, LINE_Y, 0});
    ball.pathIndex = segment;
  }
  // A shot of `kind` leaving `from` along `direction`.
  Sphere* Shoot(SphereKind kind, glm::vec3 from, glm::vec3 direction) {
    Sphere* shot = SphereController::Spawn(*scene, kind);
    shot->PlaceAt(from);
    shot->status = Sphere::Status::Preparing;
    shot->flyingDirection = glm::normalize(direction);
    shot->Fly();
    return shot;
  }
  // Steps until `ball` is a chain ball again (joined), at most `seconds`.
  bool UntilJoined(Sphere* ball, double seconds = 3) {
    return StepUntil([&] { return ball->status == Sphere::Status::Moving; }, seconds);
  }
  std::vector<SphereKind> Kinds() {
    std::vector<SphereKind> kinds;
    for (Sphere* s : Balls()) kinds.push_back(s->type);
    return kinds;
  }

  TouchTemplates touch;
  ShotLevel* level = nullptr;
};

}  // namespace chaintest
