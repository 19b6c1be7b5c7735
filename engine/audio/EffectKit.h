#pragma once

#include "engine/audio/Envelope.h"
#include "engine/audio/Filters.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SynthTone.h"

#include <cstdint>
#include <vector>

namespace engine::synth::kit {

// A struck envelope: 1 ms up, gone in `decay` seconds.
Adsr Struck(float decay);

// A steady or gliding tone.
ToneSpec Tone(Waveform waveform, float from, float to, float glideSeconds, const Adsr& shape, float gate, float gain);
// A struck tone that glides from `from` to `to` in `glideSeconds` and dies in `decay`.
ToneSpec Thump(float from, float to, float glideSeconds, float decay, float gain);
// Filtered noise, its cutoff sweeping from `cutoff` to `endCutoff` in `sweepSeconds`.
ToneSpec NoiseBand(StateVariableFilter::Mode mode, float cutoff, float endCutoff, float sweepSeconds, float resonance,
                   const Adsr& shape, float gate, float gain, std::uint32_t seed);

// A glassy chime at `hz`, ringing about `ring` seconds.
void Chime(std::vector<float>& out, float at, float hz, float ring, float gain);
// The click of two glass marbles meeting, around `hz`.
void Clack(std::vector<float>& out, float at, float hz, float gain);

}  // namespace engine::synth::kit
