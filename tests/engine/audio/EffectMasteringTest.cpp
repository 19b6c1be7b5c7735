/*
 * Checks that MasterEffect brings a dry mono sound to a requested loudness, and that the peak
 * ceiling wins when both cannot be met. Struck supplies decaying test tones, and ReadLevels
 * measures the finished clip. Silent and empty input are covered too, since no gain can bring them
 * to a target.
 */
#include "engine/audio/EffectMastering.h"
#include "engine/audio/Loudness.h"
#include "tests/support/ClipAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::synth {
namespace {

// A decaying tone: `seconds` long, at `hz`, starting at `amplitude`.
std::vector<float> Struck(double hz, double seconds, double amplitude) {
    std::vector<float> out(static_cast<std::size_t>(seconds * AudioClip::SAMPLE_RATE));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / AudioClip::SAMPLE_RATE;
        // The envelope falls to e^-4, about 2% of the start, by the end of the sound whatever its
        // length.
        out[i] = static_cast<float>(amplitude * std::exp(-4.0 * t / seconds) * std::sin(2.0 * M_PI * hz * t));
    }
    return out;
}

// A short knock and a long ringing tone differ by 10 dB at the same peak; mastered to one
// loudness they read the same, each only scaled.
TEST(EffectMasteringTest, LevelsShortAndLongSoundsToTheSameLoudnessByGainAlone) {
    for (const float room : {0.0f, 0.3f}) {
        for (const auto& dry : {Struck(1200.0, 0.09, 0.3), Struck(800.0, 1.2, 0.9)}) {
            const AudioClip clip = MasterEffect("probe", dry, -20.0, room);
            const LevelReading reading = ReadLevels(clip);
            EXPECT_NEAR(reading.loudness, -20.0, 0.1) << dry.size() << " room " << room;
            EXPECT_LE(reading.peakDb, EFFECT_PEAK_CEILING_DB);
            // Without room the output must be the input times one constant, the same on both sides
            // and no longer than the input.
            if (room == 0.0f) {
                const auto left = test::Channel(clip, 0);
                const auto right = test::Channel(clip, 1);
                ASSERT_EQ(left.size(), dry.size());
                // Sample 100 lies close to a crest in both tones, so the division is far from zero
                // and gives a precise gain to test the other samples against.
                const float gain = left[100] / dry[100];
                for (std::size_t i = 0; i < dry.size(); i += 97) {
                    EXPECT_NEAR(left[i], dry[i] * gain, 2e-4f) << i;
                    EXPECT_EQ(left[i], right[i]) << i;
                }
            }
        }
    }
}

TEST(EffectMasteringTest, AskedForMoreThanTheCeilingAllowsItStopsAtTheCeiling) {
    const auto knock = Struck(1200.0, 0.09, 0.3);
    // The target of -5 is out of reach, so the peak ends at the ceiling and the loudness falls
    // short.
    const LevelReading reading = ReadLevels(MasterEffect("probe", knock, -5.0, 0.0f));
    EXPECT_NEAR(reading.peakDb, EFFECT_PEAK_CEILING_DB, 0.01);
    EXPECT_LT(reading.loudness, -10.0) << "a 90 ms knock cannot be that loud under the ceiling";
}

TEST(EffectMasteringTest, SilenceStaysSilent) {
    // Raising silence to -20 would need an unlimited gain; the samples must stay exactly 0.
    const AudioClip clip = MasterEffect("probe", std::vector<float>(4410, 0.0f), -20.0, 0.2f);
    EXPECT_EQ(test::PeakSample(clip), 0);
    // Even with room requested, empty input adds no tail.
    EXPECT_EQ(MasterEffect("probe", {}, -20.0, 0.2f).Frames(), 0u);
}

}  // namespace
}  // namespace engine::synth
