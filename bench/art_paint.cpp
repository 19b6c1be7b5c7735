// Painting costs of the art library: everything at once, what a level's first frame needs,
// and the heavier pieces on their own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "looks/art/ArtLibrary.h"
#include "looks/art/BackdropArt.h"
#include "looks/art/BossRig.h"
#include "looks/art/CannonArt.h"
#include "looks/art/EffectArt.h"
#include "looks/art/HoleArt.h"
#include "looks/art/PusherRig.h"

namespace {

using engine::ArtLibrary;

// A level-sized path: a spiral of about 1.3 turns, sampled every 0.05 units.
std::vector<glm::vec2> SamplePath() {
  std::vector<glm::vec2> points;
  for (int i = 0; i <= 400; ++i) {
    const float t = static_cast<float>(i) / 400;
    const float a = std::numbers::pi_v<float> * 0.9f - t * 1.3f * 2 * std::numbers::pi_v<float>;
    const float r = 1.95f - 1.3f * t;
    points.push_back({r * 0.8f * std::cos(a), 0.35f + r * 1.35f * std::sin(a)});
  }
  return points;
}

// A meander of five legs joined by hairpin turns far tighter than the groove is wide.
std::vector<glm::vec2> MeanderPath() {
  std::vector<glm::vec2> points;
  constexpr float TURN = 0.12f, GAP = 0.9f, LEG = 2.6f;
  for (int leg = 0; leg < 5; ++leg) {
    const float y = 2.0f - GAP * static_cast<float>(leg);
    const float from = leg % 2 == 0 ? -LEG / 2 : LEG / 2, to = -from;
    for (int i = 0; i <= 40; ++i) points.push_back({from + (to - from) * static_cast<float>(i) / 40, y});
    if (leg == 4) break;
    // Down to the next leg round a tight turn: a short drop between two quarter circles.
    const float side = to > 0 ? 1.0f : -1.0f;
    for (int i = 1; i <= 8; ++i) {
      const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / 8;
      points.push_back({to + side * TURN * std::sin(a), y - TURN + TURN * std::cos(a)});
    }
    for (int i = 1; i <= 8; ++i) {
      const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / 8;
      points.push_back({to + side * TURN * std::cos(a), y - GAP + TURN - TURN * std::sin(a)});
    }
  }
  return points;
}

// Every part of a boss creature, as its first frame paints them.
void PaintBoss(const engine::BossRig& rig) {
  benchmark::DoNotOptimize(rig.Body().Width());
  benchmark::DoNotOptimize(rig.Mouth().Width());
  for (int e = 0; e < 4; ++e) benchmark::DoNotOptimize(rig.EyesPicture(static_cast<engine::BossRig::Eyes>(e)).Width());
}

void BM_PaintEverything(benchmark::State& state) {
  for (auto _ : state) {
    ArtLibrary art;
    for (const auto& name : art.SpriteNames()) benchmark::DoNotOptimize(art.GetSprite(name).image.get());
    for (const auto& name : art.SequenceNames()) benchmark::DoNotOptimize(art.GetSequence(name).frames.size());
    for (int skin = 1; skin <= engine::CannonArt::SKINS; ++skin) engine::CannonArt::Parts(skin);
    engine::CannonArt::Shadow();
    engine::CannonArt::Flash();
    engine::CannonArt::Frost();
    for (const auto& family : ArtLibrary::BossFamilies()) PaintBoss(*art.Boss(family));
  }
}
BENCHMARK(BM_PaintEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the first frame of a level draws: backdrop and path, the balls of the level's
// colours with gloss and shadow, the calm hole, the cannon and pusher, the trace marker
// and the playing screen's controls.
void BM_LevelFirstFrame(benchmark::State& state) {
  const auto path = SamplePath();
  for (auto _ : state) {
    ArtLibrary art;
    art.GetSprite("backdrop/meadow");
    benchmark::DoNotOptimize(ArtLibrary::PaintPath({path}, "meadow").image.get());
    for (int color = 0; color < 6; ++color) art.NormalBall(color);
    art.GetSprite("ball/shadow");
    art.GetSprite("hole/0");
    art.GetSprite("trace/0");
    for (const char* icon : {"icon/pause", "icon/booster/1", "icon/booster/2", "icon/booster/3", "icon/booster/4",
                             "icon/booster/5", "icon/ruby"})
      art.GetSprite(icon);
    benchmark::DoNotOptimize(engine::CannonArt::Parts(1).base.Width());
    benchmark::DoNotOptimize(engine::CannonArt::Shadow().Width());
    benchmark::DoNotOptimize(engine::PusherRig::Body().Width());
  }
}
BENCHMARK(BM_LevelFirstFrame)->Unit(benchmark::kMillisecond);

void BM_Backdrop(benchmark::State& state) {
  const auto& theme = engine::BackdropArt::Themes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(theme);
  for (auto _ : state) benchmark::DoNotOptimize(engine::BackdropArt::Backdrop(theme).Width());
}
BENCHMARK(BM_Backdrop)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_Path(benchmark::State& state) {
  const auto path = SamplePath();
  for (auto _ : state) benchmark::DoNotOptimize(ArtLibrary::PaintPath({path}, "meadow").image.get());
}
BENCHMARK(BM_Path)->Unit(benchmark::kMillisecond);

void BM_PathTightBends(benchmark::State& state) {
  const auto path = MeanderPath();
  for (auto _ : state) benchmark::DoNotOptimize(ArtLibrary::PaintPath({path}, "meadow").image.get());
}
BENCHMARK(BM_PathTightBends)->Unit(benchmark::kMillisecond);

void BM_BallColours(benchmark::State& state) {
  for (auto _ : state) {
    ArtLibrary art;
    for (int color = 0; color < 6; ++color) benchmark::DoNotOptimize(art.NormalBall(color).body.image.get());
  }
}
BENCHMARK(BM_BallColours)->Unit(benchmark::kMillisecond);

void BM_HoleStages(benchmark::State& state) {
  for (auto _ : state)
    for (int stage = 0; stage < engine::HoleArt::STAGES; ++stage) benchmark::DoNotOptimize(engine::HoleArt::Hole(stage).Width());
}
BENCHMARK(BM_HoleStages)->Unit(benchmark::kMillisecond);

void BM_Explosion(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::EffectArt::Explosion(0).size());
}
BENCHMARK(BM_Explosion)->Unit(benchmark::kMillisecond);

void BM_CannonSkin(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::CannonArt::Parts(1).base.Width());
}
BENCHMARK(BM_CannonSkin)->Unit(benchmark::kMillisecond);

void BM_BossCreature(benchmark::State& state) {
  ArtLibrary art;
  const auto& family = ArtLibrary::BossFamilies()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(family);
  const auto rig = art.Boss(family);
  for (auto _ : state) PaintBoss(*rig);
}
BENCHMARK(BM_BossCreature)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A boss level's extra pictures: every projectile, the beam, the bar and the hit bursts.
void BM_BossShotsAndBars(benchmark::State& state) {
  for (auto _ : state) {
    ArtLibrary art;
    for (const auto& name : art.SpriteNames())
      if (name.rfind("shot/", 0) == 0 || name.rfind("bar/", 0) == 0) benchmark::DoNotOptimize(art.GetSprite(name).image.get());
    for (const char* name : {"fx/laserflash", "fx/bosshit", "fx/cannonhit"}) benchmark::DoNotOptimize(art.GetSequence(name).frames.size());
  }
}
BENCHMARK(BM_BossShotsAndBars)->Unit(benchmark::kMillisecond);

}  // namespace
