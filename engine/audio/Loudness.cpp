#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::synth {

namespace {

// The analogue filters behind K-weighting; the biquads are their bilinear transforms, so
// they hold at any sample rate, not only at the 48 kHz of the published coefficients.
constexpr double SHELF_HZ = 1681.974450955533;
constexpr double SHELF_GAIN_DB = 3.999843853973347;
constexpr double SHELF_Q = 0.7071752369554196;
constexpr double SHELF_BAND_EXPONENT = 0.4996667741545416;
constexpr double HIGH_PASS_HZ = 38.13547087602444;
constexpr double HIGH_PASS_Q = 0.5003270373238773;
// Makes a 997 Hz sine at full scale on both channels read 0 LUFS.
constexpr double LOUDNESS_OFFSET = -0.691;

std::vector<double> Weighted(std::span<const float> samples, std::size_t length, double sampleRate) {
    KWeighting filter(sampleRate);
    std::vector<double> out(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double x = filter.Process(i < samples.size() ? samples[i] : 0.0);
        out[i] = x * x;
    }
    return out;
}

}  // namespace

KWeighting::KWeighting(double sampleRate) {
    double k = std::tan(std::numbers::pi * SHELF_HZ / sampleRate);
    const double vh = std::pow(10.0, SHELF_GAIN_DB / 20.0);
    const double vb = std::pow(vh, SHELF_BAND_EXPONENT);
    double a0 = 1.0 + k / SHELF_Q + k * k;
    shelf.b0 = (vh + vb * k / SHELF_Q + k * k) / a0;
    shelf.b1 = 2.0 * (k * k - vh) / a0;
    shelf.b2 = (vh - vb * k / SHELF_Q + k * k) / a0;
    shelf.a1 = 2.0 * (k * k - 1.0) / a0;
    shelf.a2 = (1.0 - k / SHELF_Q + k * k) / a0;

    k = std::tan(std::numbers::pi * HIGH_PASS_HZ / sampleRate);
    a0 = 1.0 + k / HIGH_PASS_Q + k * k;
    highPass.b0 = 1.0;
    highPass.b1 = -2.0;
    highPass.b2 = 1.0;
    highPass.a1 = 2.0 * (k * k - 1.0) / a0;
    highPass.a2 = (1.0 - k / HIGH_PASS_Q + k * k) / a0;
}

LevelReading ReadLevels(std::span<const float> left, std::span<const float> right, double sampleRate, double windowSeconds) {
    const std::size_t frames = std::min(left.size(), right.size());
    const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(windowSeconds * sampleRate)));
    // A short sound is measured over one whole window, the rest of it silent.
    const std::size_t length = std::max(frames, window);
    const std::vector<double> energyLeft = Weighted(left.first(frames), length, sampleRate);
    const std::vector<double> energyRight = Weighted(right.first(frames), length, sampleRate);

    LevelReading reading;
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    }
    if (peak > 0.0f) {
        reading.peakDb = 20.0 * std::log10(peak);
    }

    const auto sample = [&](std::span<const float> channel, std::size_t i) { return i < frames ? channel[i] : 0.0; };
    double energy = 0.0;
    double sumLeft = 0.0;
    double sumRight = 0.0;
    double loudest = 0.0;
    double dc = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        energy += energyLeft[i] + energyRight[i];
        sumLeft += sample(left, i);
        sumRight += sample(right, i);
        if (i >= window) {
            energy -= energyLeft[i - window] + energyRight[i - window];
            sumLeft -= sample(left, i - window);
            sumRight -= sample(right, i - window);
        }
        if (i + 1 >= window) {
            loudest = std::max(loudest, energy);
            dc = std::max({dc, std::fabs(sumLeft), std::fabs(sumRight)});
        }
    }
    const auto windowLength = static_cast<double>(window);
    const double meanSquare = loudest / windowLength;
    if (meanSquare > 1e-12) {
        reading.loudness = LOUDNESS_OFFSET + 10.0 * std::log10(meanSquare);
    }
    reading.dc = dc / windowLength;
    return reading;
}

LevelReading ReadLevels(const AudioClip& clip) {
    std::vector<float> left(clip.Frames());
    std::vector<float> right(clip.Frames());
    const auto samples = clip.Samples();
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = static_cast<float>(samples[2 * i]) / 32767.0f;
        right[i] = static_cast<float>(samples[2 * i + 1]) / 32767.0f;
    }
    return ReadLevels(left, right);
}

}  // namespace engine::synth
