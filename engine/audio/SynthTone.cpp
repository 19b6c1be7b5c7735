/*
 * Renders one ToneSpec into a sample buffer, adding to what is there. Each sample passes from the
 * oscillator, at a gliding and perhaps wavering pitch, through the optional filter and then the
 * envelope and gain. The buffer grows with silence when the tone runs past its end, and a negative
 * start counts as zero.
 */
#include "engine/audio/SynthTone.h"

#include "engine/audio/PitchSweep.h"
#include "engine/audio/SynthMath.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

// Filter coefficients need a tangent; refreshing them every few samples is inaudible.
constexpr std::size_t FILTER_UPDATE = 16;

}  // namespace

void AddTone(std::vector<float>& out, float startSeconds, const ToneSpec& tone) {
    const auto start = static_cast<std::size_t>(std::max(startSeconds, 0.0f) * SAMPLE_RATE);
    const std::size_t length = Envelope::LengthInSamples(tone.envelope, tone.gate);
    if (out.size() < start + length) {
        out.resize(start + length, 0.0f);
    }

    Oscillator oscillator(tone.waveform, 0.0f, tone.seed);
    oscillator.SetPulseWidth(tone.pulseWidth);
    Envelope envelope(tone.envelope, tone.gate);
    // An end value of zero or less means no sweep: the start value serves as both ends.
    PitchSweep pitch(tone.frequency, tone.endFrequency > 0.0f ? tone.endFrequency : tone.frequency, tone.glideSeconds);
    PitchSweep cutoff(tone.cutoff, tone.endCutoff > 0.0f ? tone.endCutoff : tone.cutoff, tone.cutoffSeconds);
    StateVariableFilter filter(tone.filterMode, tone.cutoff, tone.resonance);
    const float vibratoStep = tone.vibratoHz / SAMPLE_RATE;
    float vibratoPhase = 0.0f;

    float* destination = out.data() + start;
    for (std::size_t i = 0; i < length && !envelope.IsDone(); ++i) {
        float frequency = pitch.Next();
        if (tone.vibratoSemitones != 0.0f) {
            // Vibrato fades in over the first 0.15 s, as a player would add it.
            const float depth = tone.vibratoSemitones * std::min(1.0f, static_cast<float>(i) / (0.15f * SAMPLE_RATE));
            // The factor is about ln 2 / 12, the slope of the semitone ratio near zero, which
            // spares an exp2 per sample. A depth of 0.15 semitones sways the pitch by about 0.87%
            // either way.
            frequency *= 1.0f + depth * 0.0578f * FastSin(vibratoPhase);
            vibratoPhase += vibratoStep;
        }
        float sample = oscillator.Next(frequency);
        // Advanced on every sample, although the filter takes the value only on every sixteenth,
        // so the sweep keeps its proper duration.
        const float currentCutoff = cutoff.Next();
        if (tone.filtered) {
            if (i % FILTER_UPDATE == 0) {
                filter.SetCutoff(currentCutoff);
            }
            sample = filter.Process(sample);
        }
        destination[i] += sample * envelope.Next() * tone.gain;
    }
}

}  // namespace engine::synth
