/*
 * Turns cutoff frequencies into the coefficients the Process() methods use. Setting a cutoff
 * leaves the filter's state alone, so it can sweep in the middle of a sound.
 */
#include "engine/audio/Filters.h"

#include "engine/audio/SynthMath.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

// The upper limit stays below half the sample rate, where the tangent in
// StateVariableFilter::SetCutoff() would blow up.
float ClampCutoff(float hz) { return std::clamp(hz, 10.0f, SAMPLE_RATE * 0.45f); }

}  // namespace

OnePoleLowPass::OnePoleLowPass(float cutoffHz) { SetCutoff(cutoffHz); }

void OnePoleLowPass::SetCutoff(float cutoffHz) {
    coefficient = 1.0f - std::exp(-TWO_PI * ClampCutoff(cutoffHz) / SAMPLE_RATE);
}

OnePoleHighPass::OnePoleHighPass(float cutoffHz) : lowPass(cutoffHz) {}

void OnePoleHighPass::SetCutoff(float cutoffHz) { lowPass.SetCutoff(cutoffHz); }

// damping is 1/Q and must be set before SetCutoff() reads it.
StateVariableFilter::StateVariableFilter(Mode mode, float cutoffHz, float resonance)
    : mode(mode), damping(1.0f / std::max(resonance, 0.1f)) {
    SetCutoff(cutoffHz);
}

void StateVariableFilter::SetCutoff(float cutoffHz) {
    const float g = std::tan(3.14159265358979f * ClampCutoff(cutoffHz) / SAMPLE_RATE);
    a1 = 1.0f / (1.0f + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

}  // namespace engine::synth
