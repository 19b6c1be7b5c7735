// A whole game of level 3 played by the built-in player, headless: the level file, the
// chains, the shooter, every contact and explosion, and the bot's reading of the board.
// The figure that matters is game_seconds_per_second, game time per second of wall-clock
// time: how much faster than real time a game runs (the target is at least 500).
#include <sstream>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/Options.h"

namespace {

void BotGameOfLevel3(benchmark::State& state) {
  app::Options options;
  options.headless = true;
  options.level = 3;
  options.bot = true;
  options.seed = static_cast<std::uint64_t>(state.range(0));
  double gameSeconds = 0;
  int won = 0;
  for (auto _ : state) {
    std::ostringstream out;
    app::RunHeadless(options, out);
    const auto result = nlohmann::json::parse(out.str());
    gameSeconds += result["game_seconds"].get<double>();
    won += result["won"].get<bool>() ? 1 : 0;
  }
  state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BotGameOfLevel3)->Arg(1)->Arg(4)->Arg(7)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
