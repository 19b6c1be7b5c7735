#pragma once

#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"

#include <algorithm>
#include <cstdint>

namespace engine::synth {

enum class Waveform { SINE, SQUARE, SAW, TRIANGLE, NOISE };

// A phase-accumulating oscillator. Square and saw are band-limited (polyBLEP) so high
// notes do not alias into harsh whistles; every waveform, the pulse at any width, swings
// around zero. Sine and triangle start at zero going up.
// Next() is forced inline: it runs once per sample per voice, and inlined into a loop
// over one waveform its switch folds away.
class Oscillator {
public:
    explicit Oscillator(Waveform waveform, float startPhase = 0.0f, std::uint32_t noiseSeed = 0x1234567u)
        : waveform(waveform), phase(startPhase - static_cast<float>(static_cast<int>(startPhase))), noise(noiseSeed) {}

    // One sample at `frequency` Hz, amplitude about 1.
    [[gnu::always_inline]] float Next(float frequency) {
        const float dt = std::clamp(frequency * (1.0f / SAMPLE_RATE), 0.0f, 0.5f);
        float out = 0.0f;
        switch (waveform) {
            case Waveform::SINE:
                out = SinOfPhase(phase);
                break;
            case Waveform::SAW:
                out = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
                break;
            case Waveform::SQUARE:
                // A pulse of width w averages 2w - 1; taking that off centres every width. The
                // offset itself is silent, but an envelope moving it thumps.
                out = (phase < pulseWidth ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(Wrap(phase + 1.0f - pulseWidth), dt) -
                      (2.0f * pulseWidth - 1.0f);
                break;
            case Waveform::TRIANGLE:
                // Its corners alias too little to hear, so it needs no correction.
                out = phase < 0.25f ? 4.0f * phase : (phase < 0.75f ? 2.0f - 4.0f * phase : 4.0f * phase - 4.0f);
                break;
            case Waveform::NOISE:
                out = noise.Next();
                break;
        }
        phase = Wrap(phase + dt);
        return out;
    }

    // Pulse width of the square, 0.05..0.95.
    void SetPulseWidth(float width) { pulseWidth = std::clamp(width, 0.05f, 0.95f); }

private:
    // Band-limited step correction around a discontinuity at phase 0 (t in 0..1, dt = step).
    static float PolyBlep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0f;
        }
        if (t > 1.0f - dt) {
            t = (t - 1.0f) / dt;
            return t * t + t + t + 1.0f;
        }
        return 0.0f;
    }

    static float Wrap(float value) { return value >= 1.0f ? value - 1.0f : value; }

    Waveform waveform;
    float phase;
    float pulseWidth = 0.5f;
    SynthNoise noise;
};

// A steady sine by recurrence, y[n+1] = 2 cos(w) y[n] - y[n-1]: one multiply a sample,
// for voices whose pitch never moves. Double precision keeps low notes in tune.
class SineResonator {
public:
    explicit SineResonator(float frequency);

    float Next() {
        const double out = current;
        const double next = coefficient * current - previous;
        previous = current;
        current = next;
        return static_cast<float>(out);
    }

private:
    double coefficient;
    double current = 0.0;
    double previous;
};

}  // namespace engine::synth
