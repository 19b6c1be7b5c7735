#pragma once

#include <cstdint>

namespace engine::synth {

// The synthesizer's own noise (xorshift32): the same seed gives the same sound on every
// run and machine. Gameplay randomness is engine::Random's; this never touches it.
class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed = 0x9E3779B9u) : state(seed != 0 ? seed : 0x9E3779B9u) {}

    std::uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    // Uniform in [-1, 1).
    float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

    // Uniform in [0, 1).
    float NextUnit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

private:
    std::uint32_t state;
};

}  // namespace engine::synth
