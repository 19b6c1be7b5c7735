#pragma once

#include <cmath>

namespace engine::synth {

inline constexpr float SAMPLE_RATE = 44100.0f;
inline constexpr float TWO_PI = 6.28318530717958647692f;

// sin(2 pi * phase) for a phase already in 0..1, to about 4e-6; several times cheaper
// than std::sin in a sample loop.
inline float SinOfPhase(float phase) {
    float x = phase > 0.5f ? phase - 1.0f : phase;  // -0.5..0.5
    if (x > 0.25f) {
        x = 0.5f - x;
    } else if (x < -0.25f) {
        x = -0.5f - x;  // now -0.25..0.25, a quarter wave either side of zero
    }
    const float a = x * TWO_PI;
    const float a2 = a * a;
    return a * (1.0f + a2 * (-1.0f / 6.0f + a2 * (1.0f / 120.0f + a2 * (-1.0f / 5040.0f + a2 * (1.0f / 362880.0f)))));
}

// sin(2 pi * cycles) for any number of cycles.
inline float FastSin(float cycles) {
    // Truncation and a fix-up for negatives: std::floor is a library call at plain -O2.
    auto whole = static_cast<float>(static_cast<long long>(cycles));
    if (whole > cycles) {
        whole -= 1.0f;
    }
    return SinOfPhase(cycles - whole);
}

inline float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

inline float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12.0f); }

// Linear up to `knee`, then bends smoothly towards (never past) `ceiling`.
inline float SoftClip(float x, float knee = 0.6f, float ceiling = 0.95f) {
    const float magnitude = std::fabs(x);
    if (magnitude <= knee) {
        return x;
    }
    const float room = ceiling - knee;
    const float bent = knee + room * std::tanh((magnitude - knee) / room);
    return x < 0.0f ? -bent : bent;
}

// Equal-power gains for a pan position from -1 (left) to 1 (right).
inline void PanGains(float pan, float& left, float& right) {
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265358979f;
    left = std::cos(angle);
    right = std::sin(angle);
}

}  // namespace engine::synth
