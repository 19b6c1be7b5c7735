// One frame of a boss level, headless: bench/boss_level.json (a boss under its health bar,
// five shooters keeping projectiles in the air over a slow chain) played with no input from
// its fifth second on. One iteration is one Scene::Step. The scene is built again, untimed,
// every PLAY_FRAMES frames, long before the chain reaches the hole, so every timed frame is
// one of a level in play. projectiles_in_flight is the boss projectiles flying, on average
// over the sampled frames.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "app/GameServices.h"
#include "app/HeadlessRunner.h"
#include "bosses/BossProjectile.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "play/level/MainController.h"
#include "play/level/PlayScene.h"

namespace {

constexpr int WARM_UP_FRAMES = 300;  // the shooters' first rounds are in the air by then
constexpr int PLAY_FRAMES = 1800;
constexpr int SAMPLE_EVERY = 30;

class BossLevel {
 public:
  BossLevel() {
    engine::Random::Seed(1);
    engine::Time::Reset();
    engine::Input::Reset();
    scene_ = std::make_unique<engine::Scene>("Play");
    PlaySetup setup;
    setup.level = 0;
    setup.levelFile = BOSS_LEVEL;
    setup.levelsDir = app::FindLevelsDir();
    main_ = &BuildPlayScene(*scene_, setup);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) Step();
  }

  void Step() {
    engine::Input::BeginStep({});
    scene_->Step();
  }
  // Empty while the level plays; why it does not, otherwise.
  std::string Problem() const {
    if (!main_->loadError.empty()) return main_->loadError;
    return main_->status == MainController::Status::Playing ? "" : "the level ended: " + main_->endReason;
  }
  int InFlight() const {
    int n = 0;
    for (const engine::GameObject* o : scene_->Objects()) n += o->GetComponent<BossProjectile>() && !o->IsDestroyed();
    return n;
  }

 private:
  std::unique_ptr<engine::Scene> scene_;
  MainController* main_ = nullptr;
};

void BossLevelFrame(benchmark::State& state) {
  // Headless bosses have no figures to play their clips on, and say so on every build.
  spdlog::set_level(spdlog::level::err);
  std::string error;
  const auto services = app::GameServices::Start(std::nullopt, true, error);
  if (!services) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto level = std::make_unique<BossLevel>();
  int frames = 0;
  double inFlight = 0;
  int samples = 0;
  for (auto _ : state) {
    level->Step();
    if (++frames % SAMPLE_EVERY != 0) continue;
    state.PauseTiming();
    if (const std::string problem = level->Problem(); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      break;
    }
    inFlight += level->InFlight();
    ++samples;
    if (frames % PLAY_FRAMES == 0) {
      level.reset();
      level = std::make_unique<BossLevel>();
    }
    state.ResumeTiming();
  }
  state.counters["projectiles_in_flight"] = samples > 0 ? inFlight / samples : 0;
}

}  // namespace

BENCHMARK(BossLevelFrame)->Unit(benchmark::kMicrosecond);
