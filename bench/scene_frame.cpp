// One frame of a busy play scene: 1,000 objects whose components move them every frame,
// 300 of them balls with trigger colliders circling through each other, so contacts start
// and end every frame. One iteration is one Scene::Step. The run with 0 balls is the same
// scene without colliders, to show what the trigger world costs.
#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int OBJECTS = 1000;
constexpr float FIELD = 6.0f;  // balls circle within a square of this half-width

// Circles around a centre, a little further each frame.
class Orbit : public engine::Component {
 public:
  Orbit(glm::vec2 centre, float radius, float phase, float speed)
      : centre_(centre), radius_(radius), phase_(phase), speed_(speed) {}
  void Update() override {
    phase_ += speed_ * engine::Time::deltaTime;
    SetPosition(glm::vec3(centre_ + radius_ * glm::vec2(std::cos(phase_), std::sin(phase_)), 0));
  }

 private:
  glm::vec2 centre_;
  float radius_, phase_, speed_;
};

class ContactCounter : public engine::Component {
 public:
  explicit ContactCounter(std::int64_t& count) : count_(count) {}
  void OnTriggerEnter(engine::GameObject&) override { ++count_; }
  void OnTriggerExit(engine::GameObject&) override { ++count_; }

 private:
  std::int64_t& count_;
};

void SceneFrame(benchmark::State& state) {
  const auto balls = state.range(0);
  engine::Time::Reset();
  engine::Rng random(7);
  std::int64_t reports = 0;
  engine::Scene scene("bench");
  for (int i = 0; i < OBJECTS; ++i) {
    engine::GameObject& o = scene.CreateObject("o");
    const glm::vec2 centre(random.Range(-FIELD, FIELD), random.Range(-FIELD, FIELD));
    o.AddComponent<Orbit>(centre, random.Range(0.5f, 2.0f), random.Range(0.0f, 6.28f), random.Range(0.5f, 2.0f));
    if (i < balls) {
      o.AddComponent<engine::CircleCollider>(0.26f);
      o.AddComponent<ContactCounter>(reports);
    }
  }
  scene.Step();  // the first frame books the contacts the scene starts with
  reports = 0;
  for (auto _ : state) scene.Step();
  state.counters["reports/frame"] = benchmark::Counter(static_cast<double>(reports) / state.iterations());
}

}  // namespace

BENCHMARK(SceneFrame)->ArgName("balls")->Arg(300)->Arg(0)->Unit(benchmark::kMicrosecond);
