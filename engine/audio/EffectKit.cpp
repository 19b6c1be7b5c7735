/*
 * Shorthand for building effects: some helpers only fill in a ToneSpec for the caller to render,
 * while the chime and the clack pass the caller's buffer on to AddPartials.
 */
#include "engine/audio/EffectKit.h"

#include "engine/audio/SynthInstruments.h"
#include "engine/audio/SynthMath.h"

namespace engine::synth::kit {

namespace {

// Truncates to a whole sample. The time must not be negative, as that has no defined conversion to
// an unsigned type.
std::size_t At(float seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }

}  // namespace

// Sustain is 0, so the sound dies away even while the gate is still open.
Adsr Struck(float decay) { return Adsr{0.001f, decay, 0.0f, 0.02f}; }

ToneSpec Tone(Waveform waveform, float from, float to, float glideSeconds, const Adsr& shape, float gate, float gain) {
    ToneSpec tone;
    tone.waveform = waveform;
    tone.frequency = from;
    tone.endFrequency = to;
    tone.glideSeconds = glideSeconds;
    tone.envelope = shape;
    tone.gate = gate;
    tone.gain = gain;
    return tone;
}

// The gate equals the decay, so the release starts when the strike has all but faded.
ToneSpec Thump(float from, float to, float glideSeconds, float decay, float gain) {
    return Tone(Waveform::SINE, from, to, glideSeconds, Struck(decay), decay, gain);
}

ToneSpec NoiseBand(StateVariableFilter::Mode mode, float cutoff, float endCutoff, float sweepSeconds, float resonance,
                   const Adsr& shape, float gate, float gain, std::uint32_t seed) {
    ToneSpec tone;
    tone.waveform = Waveform::NOISE;
    tone.filtered = true;
    tone.filterMode = mode;
    tone.cutoff = cutoff;
    tone.endCutoff = endCutoff;
    tone.cutoffSeconds = sweepSeconds;
    tone.resonance = resonance;
    tone.envelope = shape;
    tone.gate = gate;
    tone.gain = gain;
    tone.seed = seed;
    return tone;
}

// Higher partials get less level and a shorter ring: with a ring of 1 s, the last one gets 0.15 s.
void Chime(std::vector<float>& out, float at, float hz, float ring, float gain) {
    AddPartials(out, At(at), hz, {{1.0f, 1.0f, ring}, {2.0f, 0.22f, ring * 0.55f}, {3.0f, 0.08f, ring * 0.3f},
                                  {4.17f, 0.04f, ring * 0.15f}},
                ring * 1.6f, 0.12f, gain);
}

void Clack(std::vector<float>& out, float at, float hz, float gain) {
    AddPartials(out, At(at), hz, {{1.0f, 1.0f, 0.018f}, {1.47f, 0.6f, 0.012f}, {2.31f, 0.3f, 0.008f}}, 0.05f, 0.02f,
                gain);
}

}  // namespace engine::synth::kit
