// Time to synthesize each sound of the bank from nothing (no cache): what a first request
// costs at start-up or in play; and what measuring a music loop's loudness adds to it.
#include "engine/audio/Loudness.h"
#include "looks/sound/SoundBank.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void SynthesizeOne(benchmark::State& state, std::string_view name) {
    for (auto _ : state) {
        auto clip = engine::SoundBank::Synthesize(name);
        benchmark::DoNotOptimize(clip);
    }
}

void SynthesizeAllEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view name : engine::SoundBank::Names()) {
            if (!engine::SoundBank::IsMusic(name)) {
                auto clip = engine::SoundBank::Synthesize(name);
                benchmark::DoNotOptimize(clip);
            }
        }
    }
}

void MeasureLoudness(benchmark::State& state) {
    const auto clip = engine::SoundBank::Synthesize("Main1");
    for (auto _ : state) {
        auto reading = engine::synth::ReadLevels(*clip);
        benchmark::DoNotOptimize(reading);
    }
}

const bool REGISTERED = [] {
    for (const std::string_view name : engine::SoundBank::Names()) {
        auto* bench = benchmark::RegisterBenchmark(("Synthesize/" + std::string(name)).c_str(), SynthesizeOne, name);
        bench->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("SynthesizeAllEffects", SynthesizeAllEffects)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MeasureLoudness/Main1", MeasureLoudness)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
