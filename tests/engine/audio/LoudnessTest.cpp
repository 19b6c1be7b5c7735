/*
 * Checks the loudness meter: its frequency weighting, its sliding window, and its peak and offset
 * readings. Sine, Silence and Joined build signals whose levels can be worked out by hand, and
 * ReadLevels measures them. Most expectations are differences in dB, where half the power is 3.01
 * less and half the amplitude 6.02 less.
 */
#include "engine/audio/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::synth {
namespace {

constexpr double RATE = AudioClip::SAMPLE_RATE;

std::vector<float> Sine(double hz, double seconds, double amplitude) {
    std::vector<float> out(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / RATE));
    }
    return out;
}

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * RATE), 0.0f); }

std::vector<float> Joined(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Feeds the same signal to both channels, whose powers add up, so the result is 3 dB above that of
// one channel alone.
double Loudness(const std::vector<float>& mono) { return ReadLevels(mono, mono).loudness; }

// The coefficients published for 48 kHz, which the filter must reproduce from its analogue design.
TEST(KWeightingTest, MatchesThePublishedCoefficientsAt48kHz) {
    // The filter takes its rate as an argument, so it can be checked at 48 kHz although the clips
    // run at another rate.
    const KWeighting filter(48000.0);
    EXPECT_NEAR(filter.Shelf().b0, 1.53512485958697, 1e-9);
    EXPECT_NEAR(filter.Shelf().b1, -2.69169618940638, 1e-9);
    EXPECT_NEAR(filter.Shelf().b2, 1.19839281085285, 1e-9);
    EXPECT_NEAR(filter.Shelf().a1, -1.69065929318241, 1e-9);
    EXPECT_NEAR(filter.Shelf().a2, 0.73248077421585, 1e-9);
    EXPECT_NEAR(filter.HighPass().a1, -1.99004745483398, 1e-9);
    EXPECT_NEAR(filter.HighPass().a2, 0.99007225036621, 1e-9);
}

TEST(LoudnessTest, AFullScaleSineAt997HzReadsZeroOnBothChannelsAndMinusThreeOnOne) {
    const auto tone = Sine(997.0, 1.0, 1.0);
    EXPECT_NEAR(ReadLevels(tone, tone).loudness, 0.0, 0.05);
    // One silent channel halves the total power: 10 * log10(0.5) = -3.01.
    EXPECT_NEAR(ReadLevels(tone, Silence(1.0)).loudness, -3.01, 0.05);
    EXPECT_NEAR(Loudness(Sine(997.0, 1.0, 0.5)), -6.02, 0.05) << "half the amplitude, 6 dB less";
}

// The ear hears a deep boom as quieter and a bright tone as louder than a 1 kHz tone of the same amplitude.
TEST(LoudnessTest, WeighsBassDownAndTrebleUp) {
    const double reference = Loudness(Sine(997.0, 1.0, 0.5));
    // Bounds are in dB relative to the 997 Hz tone, so the absolute calibration does not affect
    // them.
    const struct {
        double hz;
        double lowest;
        double highest;
    } cases[] = {
        {20.0, -14.5, -12.0},
        {40.0, -7.0, -5.5},
        {100.0, -2.5, -1.2},
        {4000.0, 2.5, 3.5},
        {10000.0, 2.8, 3.8},
    };
    for (const auto& c : cases) {
        const double relative = Loudness(Sine(c.hz, 1.0, 0.5)) - reference;
        EXPECT_GE(relative, c.lowest) << c.hz << " Hz";
        EXPECT_LE(relative, c.highest) << c.hz << " Hz";
    }
}

// A sound shorter than the window is summed over the window: half as long, 3 dB quieter.
TEST(LoudnessTest, ASoundShorterThanTheWindowReadsQuieterByItsShareOfIt) {
    const double held = Loudness(Sine(997.0, 2.0, 0.5));
    const struct {
        double seconds;
        double below;
    } cases[] = {{0.05, 9.03}, {0.1, 6.02}, {0.2, 3.01}, {0.4, 0.0}, {1.0, 0.0}};
    for (const auto& c : cases) {
        // The silence on both sides makes the signal longer than the window, so a whole window can
        // surround the burst.
        EXPECT_NEAR(held - Loudness(Joined({Silence(0.3), Sine(997.0, c.seconds, 0.5), Silence(0.3)})), c.below, 0.1)
            << c.seconds << " s";
    }
    const auto burst = Joined({Silence(0.3), Sine(997.0, 0.1, 0.5), Silence(0.3)});
    // With the window cut to 0.1 s the burst fills it and reads as loud as the held tone.
    EXPECT_NEAR(ReadLevels(burst, burst, RATE, 0.1).loudness, held, 0.1) << "a window no longer than the sound";
}

TEST(LoudnessTest, ReadsTheLoudestWindowWhereverItFalls) {
    const auto quiet = Sine(997.0, 2.0, 0.05);
    // At 0.5 s this outlasts the window, so some window holds nothing but the loud part, at the
    // start, in the middle or at the end.
    const auto loud = Sine(997.0, 0.5, 0.5);
    const double alone = Loudness(loud);
    EXPECT_NEAR(Loudness(Joined({loud, quiet})), alone, 0.05);
    EXPECT_NEAR(Loudness(Joined({quiet, loud, quiet})), alone, 0.05);
    EXPECT_NEAR(Loudness(Joined({quiet, loud})), alone, 0.05);
    // A tenth of the amplitude is 20 dB less.
    EXPECT_NEAR(Loudness(quiet), alone - 20.0, 0.05);
}

TEST(LoudnessTest, PeakAndDcOfASound) {
    const auto tone = Sine(440.0, 1.0, 0.5);
    LevelReading reading = ReadLevels(tone, tone);
    EXPECT_NEAR(reading.peakDb, -6.02, 0.01);
    EXPECT_LT(reading.dc, 1e-3) << "a sine has no offset";

    std::vector<float> shifted = tone;
    for (float& sample : shifted) {
        // Shifts one side downwards only. The reading must still be +0.1, so it reflects the size
        // of the larger offset, not an average of the two sides.
        sample -= 0.1f;
    }
    reading = ReadLevels(tone, shifted);
    EXPECT_NEAR(reading.dc, 0.1, 2e-3) << "an offset on either side counts, whatever its sign";
    // The trough at -0.5 moves to -0.6, which becomes the largest absolute sample.
    EXPECT_NEAR(reading.peakDb, 20.0 * std::log10(0.6), 0.01);

    // A short bump of offset is diluted by the window it sits in, as the ear would.
    const auto bump = Joined({Silence(0.5), std::vector<float>(static_cast<std::size_t>(0.1 * RATE), 0.2f), Silence(0.5)});
    // 0.1 s of 0.2 spread over the 0.4 s window: 0.2 * 0.1 / 0.4 = 0.05.
    EXPECT_NEAR(ReadLevels(bump, bump).dc, 0.05, 1e-3);
}

TEST(LoudnessTest, SilenceAndNothingReadAsSilence) {
    // Covers no samples at all, fewer than a window and more than a window. Each must give the
    // floor value exactly, where a plain logarithm of zero would give minus infinity.
    for (const auto& samples : {std::vector<float>{}, Silence(0.1), Silence(1.0)}) {
        const LevelReading reading = ReadLevels(samples, samples);
        EXPECT_EQ(reading.loudness, SILENCE_DB) << samples.size();
        EXPECT_EQ(reading.peakDb, SILENCE_DB) << samples.size();
        EXPECT_EQ(reading.dc, 0.0) << samples.size();
    }
}

TEST(LoudnessTest, AClipReadsAsItsSamples) {
    const auto left = Sine(997.0, 0.3, 0.7);
    const auto right = Sine(3000.0, 0.3, 0.2);
    const LevelReading floats = ReadLevels(left, right);
    // The clip holds 16-bit samples, so this also shows that rounding moves the readings by no
    // more than 0.01 dB.
    const LevelReading clip = ReadLevels(AudioClip::FromFloat("tone", left, right));
    EXPECT_NEAR(clip.loudness, floats.loudness, 0.01);
    EXPECT_NEAR(clip.peakDb, floats.peakDb, 0.01);
}

}  // namespace
}  // namespace engine::synth
