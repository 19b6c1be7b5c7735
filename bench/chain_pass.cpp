// The chain's per-frame cost: every chain's pass over its balls (lead balls step along the
// path, every follower is placed one diameter behind its leader), with 50, 200 and 1,000
// balls split over the two paths of a long level, in runs of 24 balls and a pusher. The
// second benchmark steps the whole scene frame (the balls' own hooks and their shadows
// too); no ball has a collider, so physics is not in either figure.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "chain/ChainOutlet.h"
#include "chain/GameState.h"
#include "chain/Paths.h"
#include "chain/Pusher.h"
#include "chain/SphereController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

constexpr int RUN = 24;
constexpr float FRONT_MARGIN = 40;  // the front starts this far from the hole

engine::Template Plain(SphereKind kind) {
  return [kind](engine::GameObject& o) { o.AddComponent<Sphere>().type = kind; };
}

struct Templates : ChainTemplates {
  Templates() {
    for (int c = 0; c < NORMAL_COLOURS; ++c) spheres.push_back(Plain(NormalKind(c)));
    pusher = [](engine::GameObject& o) { o.AddComponent<Pusher>().type = SphereKind::Pusher; };
    ballShadow = [](engine::GameObject&) {};
  }
};

// A winding path of about `length` units: a long meander of half-unit nodes.
std::vector<glm::vec3> LongPath(float length, float x) {
  std::vector<glm::vec3> nodes;
  const int n = static_cast<int>(length / 0.5f);
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) * 0.5f;
    nodes.push_back({x + 1.2f * std::sin(t * 0.9f), 200.0f - t * 0.8f, 0});
  }
  return nodes;
}

class ChainBench {
 public:
  explicit ChainBench(int balls) {
    engine::Time::Reset();
    GameState::Init();
    ChainTemplates::current = &templates_;
    auto level = std::make_shared<Attacks>();
    level->numPaths = 2;
    const float length = static_cast<float>(balls) / 2 * Sphere::SPACING * 1.1f + FRONT_MARGIN + 20;
    level->pathNodes = {LongPath(length, -1), LongPath(length, 1)};
    level->paths = Paths::MakeTemplate(level->pathNodes);
    SphereController::attacks = level;
    engine::GameObject& holder = scene_.CreateObject("Chains");
    for (int i = 0; i < 2; ++i) {
      auto& chain = holder.AddComponent<SphereController>();
      chain.index = i;
      chains_.push_back(&chain);
    }
    chains_[0]->SetUp();
    for (SphereController* chain : chains_)
      for (int b = 0; b < balls / 2; ++b)
        chain->Spawn(b % (RUN + 1) == 0, b % (RUN + 1) == RUN ? SphereKind::Pusher : NormalKind(b % 4));
    Place();
  }
  ~ChainBench() {
    ChainTemplates::current = nullptr;
    SphereController::attacks.reset();
  }

  // Lines every chain up from FRONT_MARGIN before the hole, lead balls at the default speed.
  void Place() {
    for (SphereController* chain : chains_) {
      const Waypoints& path = chain->GetWaypoints();
      const float total = path.LengthToEnd(0);
      float along = total - FRONT_MARGIN;
      for (const auto& ref : chain->spheres) {
        Sphere& s = *ref;
        const auto p = path.GetPosition(path[0], 0, +1, along);
        s.PlaceAt(p->position);
        s.pathIndex = p->pathIndex;
        s.tweeningTo.reset();
        s.SetSpeedAtOnce(s.IsHeader() ? chain->defaultSpeed : 0.0f);
        along -= Sphere::SPACING;
      }
    }
  }
  bool NearTheHole() const { return chains_[0]->KhoangCachLo().value_or(0) < 20; }

  void ChainPass() {
    engine::Time::Advance(engine::Time::FIXED_DELTA);
    for (SphereController* chain : chains_) chain->Update();
  }
  void Frame() { scene_.Step(); }
  engine::Scene& SceneRef() { return scene_; }

 private:
  Templates templates_;
  engine::Scene scene_{"Bench"};
  std::vector<SphereController*> chains_;
};

void BM_ChainPass(benchmark::State& state) {
  ChainBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench.ChainPass();
    if (bench.NearTheHole()) {
      state.PauseTiming();
      bench.Place();
      state.ResumeTiming();
    }
  }
  state.SetComplexityN(state.range(0));
  state.counters["balls"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ChainPass)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_SceneFrame(benchmark::State& state) {
  ChainBench bench(static_cast<int>(state.range(0)));
  bench.Frame();  // first frames: Start hooks, shadows, entry speeds
  for (auto _ : state) {
    bench.Frame();
    if (bench.NearTheHole()) {
      state.PauseTiming();
      bench.Place();
      state.ResumeTiming();
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
