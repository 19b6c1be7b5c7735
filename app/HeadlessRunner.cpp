#include "app/HeadlessRunner.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace app {

int RunHeadless(const Options& options, std::ostream& out) {
  const std::uint64_t seed = options.seed.value_or(engine::Random::SeedFromClock());
  engine::Random::Seed(seed);
  engine::Time::Reset();
  engine::Input::Reset();

  engine::Scene scene("Headless");
  const std::int64_t frames = options.frames.value_or(60);
  for (std::int64_t i = 0; i < frames; ++i) {
    engine::Input::BeginStep({});
    scene.Step();
  }

  nlohmann::json result = {
      {"frames", engine::Time::frameCount},
      {"game_seconds", engine::Time::time},
      {"seed", seed},
  };
  out << result.dump() << '\n';
  return 0;
}

}  // namespace app
