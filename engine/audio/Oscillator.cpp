/*
 * Seeds the sine recurrence so that its first output is zero and the next ones rise.
 */
#include "engine/audio/Oscillator.h"

#include <cmath>
#include <numbers>

namespace engine::synth {

SineResonator::SineResonator(float frequency) {
    // The cap keeps the pitch below half the sample rate.
    const double w = 2.0 * std::numbers::pi * std::clamp(static_cast<double>(frequency), 0.0, SAMPLE_RATE * 0.45) / SAMPLE_RATE;
    coefficient = 2.0 * std::cos(w);
    previous = -std::sin(w);  // the sample before sin(0)
}

}  // namespace engine::synth
