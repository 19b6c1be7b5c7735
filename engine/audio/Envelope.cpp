/*
 * Works out the envelope's per-sample steps up front, so Next() needs little arithmetic.
 * LengthInSamples() also fixes endSample, where Next() forces the level to zero, so a change to it
 * moves the end of the release.
 */
#include "engine/audio/Envelope.h"

#include "engine/audio/SynthMath.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr float MIN_ATTACK = 0.001f;
constexpr float MIN_RELEASE = 0.008f;
// How far past the target an exponential segment aims, so it arrives in finite time.
constexpr float OVERSHOOT = 0.001f;

std::size_t Samples(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0f) * SAMPLE_RATE); }

// The factor by which the distance to the overshot target shrinks each sample. Over the given time
// a distance of 1.001 falls to 0.001, which is exactly the real goal.
float Coefficient(float seconds) {
    const float samples = std::max(seconds * SAMPLE_RATE, 1.0f);
    return std::exp(-std::log((1.0f + OVERSHOOT) / OVERSHOOT) / samples);
}

}  // namespace

Envelope::Envelope(const Adsr& requested, float gateSeconds)
    : shape(requested),
      attackStep(1.0f / std::max(std::max(requested.attack, MIN_ATTACK) * SAMPLE_RATE, 1.0f)),
      decayCoefficient(Coefficient(requested.decay)),
      decayBase(0.0f),
      releaseCoefficient(Coefficient(std::max(requested.release, MIN_RELEASE))),
      releaseBase(-OVERSHOOT * (1.0f - releaseCoefficient)),
      gateSamples(Samples(gateSeconds)),
      endSample(LengthInSamples(requested, gateSeconds) - 1) {
    // Must come before decayBase, which is derived from the clamped sustain.
    shape.sustain = std::clamp(shape.sustain, 0.0f, 1.0f);
    decayBase = (shape.sustain - OVERSHOOT) * (1.0f - decayCoefficient);
}

std::size_t Envelope::LengthInSamples(const Adsr& shape, float gateSeconds) {
    return Samples(gateSeconds) + Samples(std::max(shape.release, MIN_RELEASE)) + 2;
}

}  // namespace engine::synth
