/*
 * Turns an audio clip into numbers a sound test can compare: peak, loudness, strongest pitch and
 * zero-crossing rate. Channel() takes one side out of the stereo data, and the signal measures
 * work on the float vector it gives, while PeakSample() reads the clip's 16-bit samples directly.
 * The functions keep no state, so they can be called in any order.
 */
#pragma once

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine::test {

// One channel (0 left, 1 right) of a clip as floats in -1..1.
inline std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> out(clip.Frames());
    const auto samples = clip.Samples();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Samples are interleaved, so frame i sits at 2i (left) and 2i + 1 (right). Dividing by
        // 32768 maps -32768 to exactly -1.
        out[i] = static_cast<float>(samples[2 * i + static_cast<std::size_t>(channel)]) / 32768.0f;
    }
    return out;
}

inline int PeakSample(const AudioClip& clip) {
    int peak = 0;
    for (const std::int16_t sample : clip.Samples()) {
        // Widened to int first, so -32768 gives 32768, which a 16-bit value cannot hold.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Measures the half-open range [from, to), cut to the signal's end. An empty range gives 0.
inline double Rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    double energy = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    return to > from ? std::sqrt(energy / static_cast<double>(to - from)) : 0.0;
}

// The frequency with the most energy between minHz and maxHz (searched in 1 Hz steps) in
// a Hann-windowed stretch of the signal.
inline double DominantFrequency(const std::vector<float>& samples, std::size_t from, std::size_t length, double minHz,
                                double maxHz) {
    // Needs from <= samples.size(), as the subtraction is unsigned, and at least two samples for
    // the divisor length - 1 below.
    length = std::min(length, samples.size() - from);
    std::vector<double> windowed(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(length - 1));
        windowed[i] = samples[from + i] * hann;
    }
    double best = minHz;
    double bestPower = -1.0;
    for (double hz = minHz; hz <= maxHz; hz += 1.0) {
        // Goertzel: the power of one DFT bin.
        const double coefficient = 2.0 * std::cos(2.0 * M_PI * hz / AudioClip::SAMPLE_RATE);
        double s1 = 0.0;
        double s2 = 0.0;
        for (const double x : windowed) {
            const double s0 = x + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        // Ties keep the lower frequency, and silence returns minHz, because its power of 0 beats
        // only the initial -1.
        if (power > bestPower) {
            bestPower = power;
            best = hz;
        }
    }
    return best;
}

// Rising zero crossings per second.
inline double ZeroCrossingRate(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // One count per period: a 440 Hz sine gives about 440. The signal must not be empty, as
        // its size is the divisor.
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
            ++crossings;
        }
    }
    return crossings * static_cast<double>(AudioClip::SAMPLE_RATE) / static_cast<double>(samples.size());
}

}  // namespace engine::test
