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

// What one sample adds to the sliding sums, kept to take off again when it leaves the window.
struct WindowSample {
    double energy = 0.0;
    double left = 0.0;
    double right = 0.0;
};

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

    LevelReading reading;
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    }
    if (peak > 0.0f) {
        reading.peakDb = 20.0 * std::log10(peak);
    }

    KWeighting weightLeft(sampleRate);
    KWeighting weightRight(sampleRate);
    std::vector<WindowSample> ring(window);
    WindowSample sum;
    double loudest = 0.0;
    double dc = 0.0;
    std::size_t slotIndex = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double x = i < frames ? left[i] : 0.0;
        const double y = i < frames ? right[i] : 0.0;
        const double wx = weightLeft.Process(x);
        const double wy = weightRight.Process(y);
        WindowSample& slot = ring[slotIndex];
        slotIndex = slotIndex + 1 == window ? 0 : slotIndex + 1;
        const WindowSample now{wx * wx + wy * wy, x, y};
        sum.energy += now.energy - slot.energy;
        sum.left += now.left - slot.left;
        sum.right += now.right - slot.right;
        slot = now;
        if (i + 1 >= window) {
            loudest = std::max(loudest, sum.energy);
            dc = std::max({dc, std::fabs(sum.left), std::fabs(sum.right)});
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
