#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Filters.h"
#include "engine/audio/Oscillator.h"

#include <cstdint>
#include <vector>

namespace engine::synth {

// One shaped voice: a waveform with optional pitch glide and vibrato, an optional
// (sweeping) filter and an ADSR. Most sound effects are a few of these layered.
struct ToneSpec {
    Waveform waveform = Waveform::SINE;
    float frequency = 440.0f;
    float endFrequency = 0.0f;   // glide target; 0 keeps the pitch
    float glideSeconds = 0.0f;
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float pulseWidth = 0.5f;

    bool filtered = false;
    StateVariableFilter::Mode filterMode = StateVariableFilter::Mode::LOW_PASS;
    float cutoff = 2000.0f;
    float endCutoff = 0.0f;      // filter sweep target; 0 keeps the cutoff
    float cutoffSeconds = 0.0f;
    float resonance = 0.707f;

    Adsr envelope;
    float gate = 0.1f;           // seconds held before the release
    float gain = 1.0f;
    std::uint32_t seed = 1;      // for the noise waveform
};

// Adds the tone into `out` from `startSeconds`, growing `out` to fit its release.
void AddTone(std::vector<float>& out, float startSeconds, const ToneSpec& tone);

}  // namespace engine::synth
