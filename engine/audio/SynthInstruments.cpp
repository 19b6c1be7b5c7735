/*
 * Turns a note's instrument, pitch, length and loudness into samples mixed into the caller's
 * buffer. PlayNote() picks the recipe: some instruments are layers of ToneSpec rendered by
 * AddTone(), while the pads, the FM voices, the clap, the sub bass and the struck sounds run
 * sample loops of their own. Samples are added to what the buffer holds, so layers and overlapping
 * notes can be laid over one another. Nothing here is kept between calls, and the noise is driven
 * by the seed passed in.
 */
#include "engine/audio/SynthInstruments.h"

#include "engine/audio/Envelope.h"
#include "engine/audio/Filters.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthTone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// Bounds the fixed arrays in AddPartials(); partials beyond it are dropped.
constexpr std::size_t MAX_PARTIALS = 8;

// Grows the buffer with silence if the note runs past its end and never shrinks it, so earlier
// notes stay intact. The pointer is good only until the buffer grows again: do not call AddTone()
// or another instrument while still writing through it.
float* Reserve(std::vector<float>& out, std::size_t start, std::size_t length) {
    if (out.size() < start + length) {
        out.resize(start + length, 0.0f);
    }
    return out.data() + start;
}

// AddTone() takes its start in seconds, while the instruments here count samples.
float StartSeconds(std::size_t start) { return static_cast<float>(start) / SAMPLE_RATE; }

// Per-sample multiplier that fades by 1/e in `seconds`.
float DecayFactor(float seconds) { return std::exp(-1.0f / (std::max(seconds, 0.0005f) * SAMPLE_RATE)); }

// Two-operator FM: a sine carrier whose phase a second sine pushes by `index` radians,
// the index falling from `brightIndex` towards `restIndex` in `indexSeconds`.
void AddFm(std::vector<float>& out, std::size_t start, float frequency, float ratio, float brightIndex, float restIndex,
           float indexSeconds, const Adsr& shape, float gate, float gain) {
    const std::size_t length = Envelope::LengthInSamples(shape, gate);
    float* destination = Reserve(out, start, length);
    Envelope envelope(shape, gate);
    const float carrierStep = frequency / SAMPLE_RATE;
    const float indexDecay = DecayFactor(indexSeconds);
    SineResonator modulator(frequency * ratio);
    float carrier = 0.0f;
    // FastSin() takes its phase in turns, so the index is converted from radians. An E_PIANO note
    // at full velocity starts at 2.1 radians and is down to about 0.93 after 0.35 seconds, on its
    // way to 0.25.
    float excess = (brightIndex - restIndex) / TWO_PI;
    const float rest = restIndex / TWO_PI;
    for (std::size_t i = 0; i < length; ++i) {
        const float sample = FastSin(carrier + (rest + excess) * modulator.Next());
        destination[i] += sample * envelope.Next() * gain;
        excess *= indexDecay;
        carrier += carrierStep;
        // One subtraction is enough while the carrier's frequency is below the sample rate.
        // Wrapping keeps the phase small, so float precision does not wear away over a long note.
        carrier -= carrier >= 1.0f ? 1.0f : 0.0f;
    }
}

// Two slightly detuned oscillators through a low pass, the classic pad.
void AddPad(std::vector<float>& out, std::size_t start, float frequency, float gate, float gain, Waveform waveform,
            const Adsr& shape, float detuneSemitones, float cutoff, float subLevel) {
    const std::size_t length = Envelope::LengthInSamples(shape, gate);
    float* destination = Reserve(out, start, length);
    Envelope envelope(shape, gate);
    Oscillator upper(waveform, 0.0f);
    // Starts 0.37 of a turn along, so the two waves do not begin in step.
    Oscillator lower(waveform, 0.37f);
    SineResonator sub(frequency * 0.5f);
    // Detuning by the same interval both ways keeps the pitch centred. WARM_PAD's 0.07 semitones
    // at 440 Hz put the two about 3.6 Hz apart, which is heard as slow beating.
    const float upperHz = frequency * SemitonesToRatio(detuneSemitones);
    const float lowerHz = frequency * SemitonesToRatio(-detuneSemitones);
    StateVariableFilter filter(StateVariableFilter::Mode::LOW_PASS, cutoff, 0.8f);
    for (std::size_t i = 0; i < length; ++i) {
        float sample = 0.5f * (upper.Next(upperHz) + lower.Next(lowerHz)) + subLevel * sub.Next();
        sample = filter.Process(sample);
        destination[i] += sample * envelope.Next() * gain;
    }
}

// Noise through a filter under a percussive envelope.
void AddNoiseHit(std::vector<float>& out, std::size_t start, StateVariableFilter::Mode mode, float cutoff,
                 float resonance, float attack, float decay, float gain, std::uint32_t seed) {
    ToneSpec tone;
    tone.waveform = Waveform::NOISE;
    tone.filtered = true;
    tone.filterMode = mode;
    tone.cutoff = cutoff;
    tone.resonance = resonance;
    // Sustain is zero and the gate covers just attack and decay, so the hit dies away by its decay
    // instead of being held.
    tone.envelope = Adsr{attack, decay, 0.0f, 0.01f};
    tone.gate = attack + decay;
    tone.gain = gain;
    tone.seed = seed;
    AddTone(out, StartSeconds(start), tone);
}

// The thump is a tone dropping from 150 to 48 Hz in 0.07 seconds; a 6 ms burst of high-passed
// noise at a quarter of the gain gives it an audible edge.
void AddKick(std::vector<float>& out, std::size_t start, float gain, std::uint32_t seed) {
    ToneSpec body;
    body.frequency = 150.0f;
    body.endFrequency = 48.0f;
    body.glideSeconds = 0.07f;
    body.envelope = Adsr{0.001f, 0.32f, 0.0f, 0.02f};
    body.gate = 0.32f;
    body.gain = gain;
    AddTone(out, StartSeconds(start), body);
    AddNoiseHit(out, start, StateVariableFilter::Mode::HIGH_PASS, 2500.0f, 0.7f, 0.0005f, 0.006f, gain * 0.25f, seed);
}

// Band-passed noise makes the long rattle, and a tone with half its decay time or less gives the
// drum a pitch under it.
void AddSnare(std::vector<float>& out, std::size_t start, float gain, std::uint32_t seed) {
    AddNoiseHit(out, start, StateVariableFilter::Mode::BAND_PASS, 1900.0f, 0.6f, 0.001f, 0.17f, gain * 0.9f, seed);
    ToneSpec body;
    body.frequency = 200.0f;
    body.endFrequency = 165.0f;
    body.glideSeconds = 0.05f;
    body.envelope = Adsr{0.001f, 0.08f, 0.0f, 0.02f};
    body.gate = 0.08f;
    body.gain = gain * 0.5f;
    AddTone(out, StartSeconds(start), body);
}

void AddClap(std::vector<float>& out, std::size_t start, float gain, std::uint32_t seed) {
    // Several hands a few milliseconds apart, then the room.
    const std::size_t length = static_cast<std::size_t>(0.2f * SAMPLE_RATE);
    float* destination = Reserve(out, start, length);
    SynthNoise noise(seed);
    StateVariableFilter filter(StateVariableFilter::Mode::BAND_PASS, 1300.0f, 1.1f);
    const float burst = DecayFactor(0.004f);
    const float tail = DecayFactor(0.045f);
    float burstLevel = 0.0f;
    float tailLevel = 0.0f;
    // Sample offsets, so the hands fall at 0, about 11 and about 22 ms. A burst fades by 1/e in 4
    // ms, which leaves some 6% of it when the next one begins.
    const std::size_t onsets[3] = {0, 490, 980};
    const auto ramp = static_cast<std::size_t>(0.0006f * SAMPLE_RATE);
    for (std::size_t i = 0; i < length; ++i) {
        for (const std::size_t onset : onsets) {
            if (i >= onset && i < onset + ramp) {
                // The level climbs to 1 over 26 samples, because a jump would click. Taking the
                // maximum keeps a new hand from cutting off what is left of the one before.
                burstLevel = std::max(burstLevel, static_cast<float>(i - onset + 1) / static_cast<float>(ramp));
            }
        }
        // The room sets in with the last hand, peaks near 0.6 and fades by 1/e in 45 ms.
        if (i >= onsets[2] && i < onsets[2] + ramp) {
            tailLevel = std::max(tailLevel, 0.6f * static_cast<float>(i - onsets[2] + 1) / static_cast<float>(ramp));
        }
        // Over the last 20 ms this falls from 1 to almost 0, so ending the tail at 0.2 seconds
        // leaves no step.
        const float fade = std::min(1.0f, static_cast<float>(length - i) / (0.02f * SAMPLE_RATE));
        destination[i] += filter.Process(noise.Next()) * (burstLevel + tailLevel) * fade * gain * 1.6f;
        burstLevel *= burst;
        tailLevel *= tail;
    }
}

void AddSquareLead(std::vector<float>& out, std::size_t start, float frequency, float gate, float gain) {
    ToneSpec tone;
    tone.waveform = Waveform::SQUARE;
    tone.frequency = frequency;
    tone.vibratoHz = 5.2f;
    tone.vibratoSemitones = 0.12f;
    tone.filtered = true;
    // The cutoff follows the note so that low and high notes sound alike; from 1250 Hz up it stays
    // at 5000 Hz.
    tone.cutoff = std::min(frequency * 4.0f, 5000.0f);
    tone.resonance = 0.9f;
    tone.envelope = Adsr{0.01f, 0.25f, 0.65f, 0.1f};
    tone.gate = gate;
    tone.gain = gain * 0.5f;
    AddTone(out, StartSeconds(start), tone);
}

void AddFlute(std::vector<float>& out, std::size_t start, float frequency, float gate, float gain, std::uint32_t seed) {
    ToneSpec tone;
    tone.waveform = Waveform::TRIANGLE;
    tone.frequency = frequency;
    tone.vibratoHz = 5.0f;
    tone.vibratoSemitones = 0.15f;
    tone.envelope = Adsr{0.04f, 0.2f, 0.8f, 0.12f};
    tone.gate = gate;
    tone.gain = gain * 0.8f;
    AddTone(out, StartSeconds(start), tone);
    // The same spec is reused for a quiet layer an octave up. Envelope, gate and vibrato carry
    // over, and as vibrato depth is in semitones both layers sway by the same interval.
    tone.waveform = Waveform::SINE;
    tone.frequency = frequency * 2.0f;
    tone.gain = gain * 0.12f;
    AddTone(out, StartSeconds(start), tone);
    // The breath is the only layer given the seed. Its band sits an octave above the note, up to
    // 8000 Hz.
    ToneSpec breath;
    breath.waveform = Waveform::NOISE;
    breath.filtered = true;
    breath.filterMode = StateVariableFilter::Mode::BAND_PASS;
    breath.cutoff = std::min(frequency * 2.0f, 8000.0f);
    breath.resonance = 2.0f;
    breath.envelope = Adsr{0.03f, 0.15f, 0.4f, 0.1f};
    breath.gate = gate;
    breath.gain = gain * 0.08f;
    breath.seed = seed;
    AddTone(out, StartSeconds(start), breath);
}

void AddSubBass(std::vector<float>& out, std::size_t start, float frequency, float gate, float gain) {
    const Adsr shape{0.004f, 0.3f, 0.65f, 0.07f};
    const std::size_t length = Envelope::LengthInSamples(shape, gate);
    float* destination = Reserve(out, start, length);
    Envelope envelope(shape, gate);
    // The sine carries the pitch; the saw, dulled by the 700 Hz low pass, adds a few overtones
    // above it.
    SineResonator body(frequency);
    Oscillator edge(Waveform::SAW);
    OnePoleLowPass soften(700.0f);
    for (std::size_t i = 0; i < length; ++i) {
        const float sample = body.Next() + 0.35f * soften.Process(edge.Next(frequency));
        destination[i] += sample * envelope.Next() * gain * 0.8f;
    }
}

void AddPluck(std::vector<float>& out, std::size_t start, float frequency, float gate, float velocity, bool bass) {
    ToneSpec tone;
    tone.waveform = Waveform::SAW;
    tone.frequency = frequency;
    tone.filtered = true;
    if (bass) {
        // Harder notes start brighter: at velocity 0.5 the filter opens at 1000 Hz and closes to
        // 260 Hz over 0.2 seconds.
        tone.cutoff = 300.0f + 1400.0f * velocity;
        tone.endCutoff = 260.0f;
        tone.cutoffSeconds = 0.2f;
        tone.resonance = 1.3f;
        tone.envelope = Adsr{0.003f, 0.25f, 0.45f, 0.06f};
    } else {
        // At 440 Hz and full velocity the cutoff falls from 5280 to 660 Hz; the cap holds the
        // start at 12000 Hz for high notes.
        tone.cutoff = std::min(frequency * (6.0f + 6.0f * velocity), 12000.0f);
        tone.endCutoff = frequency * 1.5f;
        tone.cutoffSeconds = 0.3f;
        tone.resonance = 1.0f;
        tone.envelope = Adsr{0.002f, 0.35f, 0.25f, 0.12f};
    }
    tone.gate = gate;
    tone.gain = velocity * 0.6f;
    AddTone(out, StartSeconds(start), tone);
    // An unfiltered sine at the same pitch keeps the bass full while the saw's filter closes. It
    // reuses the saw's gate and envelope, so both layers end together.
    if (bass) {
        tone.waveform = Waveform::SINE;
        tone.filtered = false;
        tone.gain = velocity * 0.5f;
        AddTone(out, StartSeconds(start), tone);
    }
}

}  // namespace

void AddPartials(std::vector<float>& out, std::size_t start, float frequency, std::initializer_list<Partial> partials,
                 float gate, float release, float gain) {
    // Full sustain and no decay: the partials fade by themselves, and the envelope only softens
    // the start and closes the note after the gate.
    const Adsr shape{0.0015f, 0.0f, 1.0f, release};
    const std::size_t length = Envelope::LengthInSamples(shape, gate);
    float* destination = Reserve(out, start, length);
    Envelope envelope(shape, gate);
    // Each partial is a damped resonator, y[n] = 2 r cos(w) y[n-1] - r^2 y[n-2], which
    // rings a decaying sine for two multiplies a sample. Double keeps it from drifting.
    std::array<double, MAX_PARTIALS> previous{};
    // Holds y[n], the sample about to be played, while `previous` holds y[n-1].
    std::array<double, MAX_PARTIALS> current{};
    std::array<double, MAX_PARTIALS> feedback{};
    std::array<double, MAX_PARTIALS> damping{};
    std::size_t count = 0;
    for (const Partial& partial : partials) {
        const double w = 2.0 * std::numbers::pi * static_cast<double>(frequency * partial.ratio) / SAMPLE_RATE;
        // The limit is 0.45 of the sample rate, 19845 Hz: the tenfold partial of a 2000 Hz marimba
        // note would land at 20000 Hz and is left out.
        if (count == MAX_PARTIALS || w >= std::numbers::pi * 0.9) {
            continue;  // above the audible band it would only alias
        }
        // DecayFactor() treats times under 0.5 ms as 0.5 ms, so r stays well above zero and the
        // division by it below is sound even for a decay of zero.
        const double r = DecayFactor(partial.decaySeconds);
        feedback[count] = 2.0 * r * std::cos(w);
        damping[count] = r * r;
        current[count] = 0.0;
        // Chosen so that the recurrence gives y[0] = 0 and y[1] = amplitude * r * sin(w), that is
        // amplitude * r^n * sin(w n) from then on. Every partial thus starts from silence without
        // a click.
        previous[count] = -partial.amplitude * std::sin(w) / r;
        ++count;
    }
    for (std::size_t i = 0; i < length; ++i) {
        double sample = 0.0;
        for (std::size_t k = 0; k < count; ++k) {
            sample += current[k];
            const double next = feedback[k] * current[k] - damping[k] * previous[k];
            previous[k] = current[k];
            current[k] = next;
        }
        // The envelope must advance once per sample, not per partial, so it is applied to the
        // finished sum.
        destination[i] += static_cast<float>(sample) * envelope.Next() * gain;
    }
}

void PlayNote(Instrument instrument, std::vector<float>& out, std::size_t start, float frequency, float gate,
              float velocity, std::uint32_t seed) {
    // Keeps out-of-range velocities from pushing gains, FM indices and cutoffs beyond what the
    // recipes are set for.
    const float v = std::clamp(velocity, 0.0f, 1.0f);
    switch (instrument) {
        case Instrument::WARM_PAD:
            AddPad(out, start, frequency, gate, v * 0.5f, Waveform::TRIANGLE, Adsr{0.35f, 0.8f, 0.75f, 0.9f}, 0.07f,
                   std::min(frequency * 3.0f, 2400.0f), 0.25f);
            break;
        case Instrument::SAW_PAD:
            AddPad(out, start, frequency, gate, v * 0.35f, Waveform::SAW, Adsr{0.25f, 0.6f, 0.8f, 0.7f}, 0.1f,
                   std::min(frequency * 4.0f, 3000.0f), 0.0f);
            break;
        case Instrument::HARP:
            AddPartials(out, start, frequency, {{1.0f, 1.0f, 0.9f}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.25f}, {4.0f, 0.05f, 0.15f}},
                        gate, 0.35f, v * 0.6f);
            break;
        case Instrument::PLUCK:
            AddPluck(out, start, frequency, gate, v, false);
            break;
        case Instrument::E_PIANO:
            // Velocity raises the starting FM index as well as the gain, so a harder note is
            // brighter and not just louder.
            AddFm(out, start, frequency, 1.0f, 1.8f * v + 0.3f, 0.25f, 0.35f, Adsr{0.002f, 1.2f, 0.35f, 0.35f}, gate, v * 0.6f);
            break;
        case Instrument::BELL:
            // Short notes still get 0.8 seconds to ring. Decay equals the gate and sustain is
            // zero, so the bell fades across its whole length.
            AddFm(out, start, frequency, 3.5f, 2.5f * v, 0.15f, 0.4f, Adsr{0.001f, std::max(gate, 0.8f), 0.0f, 0.3f},
                  std::max(gate, 0.8f), v * 0.5f);
            break;
        case Instrument::MARIMBA: {
            // Low bars ring longer than high ones.
            const float ring = std::clamp(120.0f / frequency, 0.12f, 0.6f);
            // The ring is 0.5 seconds at 240 Hz, with 0.6 the most (200 Hz and below) and 0.12 the
            // least (1000 Hz and above). After three rings the fundamental is down to about 5%, so
            // holding a note longer would only add near silence.
            AddPartials(out, start, frequency, {{1.0f, 1.0f, ring}, {4.0f, 0.3f, 0.06f}, {10.0f, 0.08f, 0.015f}},
                        std::min(gate, ring * 3.0f), 0.12f, v * 0.7f);
            break;
        }
        case Instrument::ORGAN: {
            const Adsr shape{0.004f, 0.15f, 0.7f, 0.06f};
            ToneSpec tone;
            tone.envelope = shape;
            tone.gate = gate;
            // Each row is a multiple of the note's frequency and a share of its velocity; the
            // shares add up to 0.95.
            const float drawbars[3][2] = {{1.0f, 0.5f}, {2.0f, 0.3f}, {3.0f, 0.15f}};
            for (const auto& bar : drawbars) {
                tone.frequency = frequency * bar[0];
                tone.gain = v * bar[1];
                AddTone(out, StartSeconds(start), tone);
            }
            break;
        }
        case Instrument::SQUARE_LEAD:
            AddSquareLead(out, start, frequency, gate, v);
            break;
        case Instrument::FLUTE:
            AddFlute(out, start, frequency, gate, v, seed);
            break;
        case Instrument::SUB_BASS:
            AddSubBass(out, start, frequency, gate, v);
            break;
        case Instrument::PLUCK_BASS:
            AddPluck(out, start, frequency, gate, v, true);
            break;
        case Instrument::KICK:
            // Like the other drums, the kick has a fixed length and ignores the note's gate.
            AddKick(out, start, v, seed);
            break;
        case Instrument::SNARE:
            AddSnare(out, start, v, seed);
            break;
        case Instrument::CLAP:
            AddClap(out, start, v, seed);
            break;
        case Instrument::HAT:
            AddNoiseHit(out, start, StateVariableFilter::Mode::HIGH_PASS, 7000.0f, 0.7f, 0.0008f, 0.045f, v * 0.6f, seed);
            break;
        case Instrument::OPEN_HAT:
            AddNoiseHit(out, start, StateVariableFilter::Mode::HIGH_PASS, 6500.0f, 0.7f, 0.001f, 0.3f, v * 0.5f, seed);
            break;
        case Instrument::SHAKER:
            AddNoiseHit(out, start, StateVariableFilter::Mode::BAND_PASS, 5500.0f, 1.2f, 0.012f, 0.06f, v * 0.8f, seed);
            break;
        case Instrument::WOODBLOCK:
            // Both partials fade within a few hundredths of a second, so a fixed gate of 0.12
            // seconds serves whatever length the note asks for.
            AddPartials(out, start, frequency, {{1.0f, 1.0f, 0.05f}, {2.76f, 0.3f, 0.02f}}, 0.12f, 0.03f, v * 0.8f);
            break;
    }
}

}  // namespace engine::synth
