/*
 * Sets up the delay line and damping for Process(), with at least one sample in the line because
 * Process() reads line[position] unconditionally.
 */
#include "engine/audio/Echo.h"

#include "engine/audio/SynthMath.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

Echo::Echo(float delaySeconds, float feedback, float dampingHz)
    : line(std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * SAMPLE_RATE)), 0.0f),
      feedback(std::clamp(feedback, 0.0f, 0.95f)),
      dampingCoefficient(1.0f - std::exp(-TWO_PI * std::clamp(dampingHz, 10.0f, SAMPLE_RATE * 0.45f) / SAMPLE_RATE)) {}

}  // namespace engine::synth
