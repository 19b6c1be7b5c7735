/*
 * Multiplies a frequency by a constant ratio per sample, so equal times cover equal musical
 * intervals, and holds it once the sample count runs out.
 */
#pragma once

#include "engine/audio/SynthMath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::synth {

// A frequency gliding exponentially from `from` to `to` in `seconds`, then holding.
class PitchSweep {
public:
    PitchSweep(float from, float to, float seconds)
        : frequency(from), remaining(static_cast<std::size_t>(std::max(seconds, 0.0f) * SAMPLE_RATE)) {
        // A zero length or a non-positive frequency has no usable ratio, so the sweep starts at
        // `to`.
        if (remaining > 0 && from > 0.0f && to > 0.0f) {
            // Going from 400 to 100 Hz over 2 samples gives 0.5, hence 400, 200, 100.
            ratio = std::exp(std::log(to / from) / static_cast<float>(remaining));
        } else {
            frequency = to;
            remaining = 0;
        }
    }

    float Next() {
        const float current = frequency;
        if (remaining > 0) {
            frequency *= ratio;
            --remaining;
        }
        return current;
    }

private:
    float frequency;
    float ratio = 1.0f;
    std::size_t remaining;
};

}  // namespace engine::synth
