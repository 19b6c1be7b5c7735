/*
 * Tests the building blocks of the synthesizer one at a time, without a theme or a mixer around
 * them. Most are run sample by sample through Next or Process, and the collected output is judged
 * by what can be measured on it: crossing rate, mean, peak, RMS level or the largest step. The
 * blocks carry state from one sample to the next, so a measurement starts from a newly built one.
 * Bounds are loose where only the character of the sound matters and tight where a value is exact.
 */
#include "engine/audio/Echo.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Filters.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/PitchSweep.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"
#include "tests/support/ClipAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine::synth {
namespace {

// Samples in one second, so an index such as SECOND / 2 reads as a point in time.
constexpr std::size_t SECOND = 44100;

// Calls next once per sample and in order, which is what lets a stateful generator be captured by
// reference and advanced from here.
std::vector<float> Render(std::size_t frames, const std::function<float()>& next) {
    std::vector<float> out(frames);
    for (float& sample : out) {
        sample = next();
    }
    return out;
}

TEST(SynthMathTest, FastSinMatchesTheLibrary) {
    double worst = 0.0;
    // The argument counts cycles, not radians, so 0.25 is the crest. Running from -3 to 3 covers
    // negative phases and several full turns.
    for (double cycles = -3.0; cycles <= 3.0; cycles += 0.000731) {
        worst = std::max(worst, std::fabs(FastSin(static_cast<float>(cycles)) - std::sin(2.0 * M_PI * cycles)));
    }
    EXPECT_LT(worst, 2e-5);
}

TEST(SynthMathTest, SoftClipIsLinearBelowTheKneeAndNeverPassesTheCeiling) {
    EXPECT_FLOAT_EQ(SoftClip(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SoftClip(-0.6f), -0.6f);
    float previous = 0.6f;
    for (float x = 0.61f; x < 20.0f; x *= 1.1f) {
        const float y = SoftClip(x);
        // A strict rise is asked for only below 2. Closer to the ceiling neighbouring results may
        // round to the same float, so there it is enough that the curve never falls.
        if (x < 2.0f) {
            EXPECT_GT(y, previous) << x;
        }
        EXPECT_GE(y, previous) << x;
        EXPECT_LT(y, 0.95f + 1e-6f) << x;
        EXPECT_FLOAT_EQ(SoftClip(-x), -y);
        previous = y;
    }
}

TEST(OscillatorTest, EveryWaveformRunsAtItsFrequencyAroundZero) {
    for (const Waveform waveform : {Waveform::SINE, Waveform::SQUARE, Waveform::SAW, Waveform::TRIANGLE}) {
        for (const float hz : {110.0f, 440.0f, 3000.0f}) {
            Oscillator oscillator(waveform);
            const auto samples = Render(SECOND, [&] { return oscillator.Next(hz); });
            // The tolerance is 1 % plus a fixed 2 Hz: 3.1 Hz at 110 Hz and 32 Hz at 3000 Hz.
            EXPECT_NEAR(test::ZeroCrossingRate(samples), hz, hz * 0.01 + 2.0) << static_cast<int>(waveform) << " at " << hz;
            double sum = 0.0;
            float peak = 0.0f;
            for (const float s : samples) {
                sum += s;
                peak = std::max(peak, std::fabs(s));
            }
            // The tested frequencies fit a whole number of cycles into the second, so a centred
            // wave averages out to about zero.
            EXPECT_NEAR(sum / SECOND, 0.0, 0.02) << static_cast<int>(waveform);
            // At 3000 Hz a cycle has fewer than 15 samples, and the crest can fall between two of
            // them.
            EXPECT_GT(peak, 0.8f) << "sampling may miss the very tip of a high note";
            EXPECT_LT(peak, 1.2f);
        }
    }
}

TEST(OscillatorTest, SineAndTriangleStartAtZero) {
    for (const Waveform waveform : {Waveform::SINE, Waveform::TRIANGLE}) {
        Oscillator oscillator(waveform);
        // The first call must return the value at phase zero, before advancing; a start elsewhere
        // would be a jump from silence, heard as a click.
        EXPECT_FLOAT_EQ(oscillator.Next(440.0f), 0.0f);
        EXPECT_GT(oscillator.Next(440.0f), 0.0f);
    }
}

// An off-centre pulse would carry a DC offset, which an envelope turns into a thump.
TEST(OscillatorTest, APulseOfAnyWidthSwingsAroundZero) {
    for (const float width : {0.1f, 0.25f, 0.3f, 0.5f, 0.7f}) {
        for (const float hz : {150.0f, 900.0f, 1900.0f}) {
            Oscillator oscillator(Waveform::SQUARE);
            oscillator.SetPulseWidth(width);
            const auto samples = Render(SECOND, [&] { return oscillator.Next(hz); });
            double sum = 0.0;
            for (const float s : samples) {
                sum += s;
            }
            // A plain pulse between -1 and 1 with width 0.1 would average 0.1 - 0.9 = -0.8, so the
            // oscillator has to take that offset out.
            EXPECT_NEAR(sum / SECOND, 0.0, 0.005) << "width " << width << " at " << hz;
            // A pulse crosses zero twice per cycle whatever its width, provided it is centred well
            // enough to reach both sides.
            EXPECT_NEAR(test::ZeroCrossingRate(samples), hz, hz * 0.01 + 2.0) << "width " << width;
        }
    }
}

TEST(OscillatorTest, ResonatorHoldsPitchAndAmplitude) {
    for (const float hz : {55.0f, 1000.0f, 12000.0f}) {
        SineResonator resonator(hz);
        double worst = 0.0;
        for (std::size_t i = 0; i < 3 * SECOND; ++i) {
            // The reference is computed afresh from the index, so any drift the resonator builds
            // up over the 132300 samples shows in the worst error.
            const double expected = std::sin(2.0 * M_PI * hz * static_cast<double>(i) / SECOND);
            worst = std::max(worst, std::fabs(resonator.Next() - expected));
        }
        EXPECT_LT(worst, 1e-3) << hz;
    }
}

TEST(SynthNoiseTest, SameSeedSameNoiseInRange) {
    SynthNoise a(42);
    SynthNoise b(42);
    SynthNoise c(43);
    int differences = 0;
    double sum = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        // The comparison adds 0 or 1, and c is drawn on each pass to stay in step with the others.
        // Up to 1 % chance matches are tolerated.
        differences += x != c.Next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        sum += x;
    }
    EXPECT_GT(differences, 99000);
    EXPECT_NEAR(sum / 100000.0, 0.0, 0.01);
    EXPECT_NE(SynthNoise(0).NextBits(), 0u) << "a zero seed must not stall the generator";
}

// Steps between neighbouring envelope samples never exceed what the attack and the
// release allow: no clicks.
TEST(EnvelopeTest, RisesHoldsAndLandsOnZeroWithoutSteps) {
    // The shape lists attack, decay, sustain level and release; times and gate are in seconds.
    const struct {
        Adsr shape;
        float gate;
    } cases[] = {
        {{0.01f, 0.1f, 0.5f, 0.2f}, 0.5f},   // the full shape
        {{0.0f, 0.0f, 1.0f, 0.0f}, 0.1f},    // zero times get the click-free minimums
        {{0.2f, 0.1f, 0.5f, 0.3f}, 0.05f},   // released during its attack
        {{0.005f, 0.3f, 0.0f, 0.02f}, 0.3f}, // struck: decays to nothing
        {{0.01f, 0.1f, 0.7f, 0.1f}, 0.0f},   // no gate at all
    };
    for (const auto& c : cases) {
        Envelope envelope(c.shape, c.gate);
        // The reported length has to cover the gate and the whole release, including any minimum
        // times, since a caller that renders just this many samples must end on zero.
        const std::size_t length = Envelope::LengthInSamples(c.shape, c.gate);
        const auto levels = Render(length, [&] { return envelope.Next(); });
        EXPECT_TRUE(envelope.IsDone()) << c.gate;
        EXPECT_EQ(levels.back(), 0.0f);
        EXPECT_LT(levels.front(), 0.05f);
        float largestStep = 0.0f;
        float peak = 0.0f;
        for (std::size_t i = 1; i < levels.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(levels[i] - levels[i - 1]));
            peak = std::max(peak, levels[i]);
        }
        // A full rise within 1 ms takes 44.1 samples, which allows a step of about 0.0227 per
        // sample; the rest is rounding slack.
        EXPECT_LE(largestStep, 1.0f / (0.001f * 44100.0f) + 1e-4f) << "attack " << c.shape.attack;
        EXPECT_LE(peak, 1.0f);
        // Full level is reached only if the gate outlasts the attack. A gate of 0.05 s against an
        // attack of 0.2 s is let off, and so is the zero gate.
        if (c.gate >= c.shape.attack + 0.002f) {
            EXPECT_FLOAT_EQ(peak, 1.0f);
        }
    }
}

TEST(EnvelopeTest, SustainHoldsWhileTheGateIsOpen) {
    Envelope envelope({0.01f, 0.05f, 0.4f, 0.1f}, 1.0f);
    const auto levels = Render(SECOND, [&] { return envelope.Next(); });
    // Attack and decay are over after 0.06 s, so both points lie in the sustain, the second one
    // just before the gate closes.
    EXPECT_FLOAT_EQ(levels[SECOND / 2], 0.4f);
    EXPECT_FLOAT_EQ(levels[SECOND - 10], 0.4f);
}

TEST(PitchSweepTest, GlidesExponentiallyThenHolds) {
    PitchSweep sweep(100.0f, 400.0f, 1.0f);
    const auto frequencies = Render(2 * SECOND, [&] { return sweep.Next(); });
    EXPECT_FLOAT_EQ(frequencies[0], 100.0f);
    // 100 * (400 / 100)^0.5 = 200, whereas a linear glide would be at 250 here.
    EXPECT_NEAR(frequencies[SECOND / 2], 200.0f, 1.0f) << "halfway in time is the geometric middle";
    EXPECT_NEAR(frequencies[SECOND + 10], 400.0f, 1.0f);
    // Exact equality: once the glide is over the value must stand still, not creep on.
    EXPECT_EQ(frequencies[SECOND + 10], frequencies.back());
}

// The level a steady sine keeps after passing through a filter.
template <typename Filter>
double Gain(Filter filter, float hz) {
    Oscillator oscillator(Waveform::SINE);
    // The filter is a copy and starts from its initial state. Half a second is rendered but only
    // its second half measured, so the settling at the start does not count.
    const auto out = Render(SECOND / 2, [&] { return filter.Process(oscillator.Next(hz)); });
    // A full-scale sine has an RMS of sqrt(0.5), so dividing by it makes 1.0 mean that the filter
    // left the level unchanged.
    return test::Rms(out, SECOND / 4) / std::sqrt(0.5);
}

TEST(FilterTest, EachFilterPassesItsBandAndCutsTheRest) {
    using Mode = StateVariableFilter::Mode;
    EXPECT_GT(Gain(OnePoleLowPass(1000.0f), 100.0f), 0.95);
    // One pole falls by about 6 dB per octave, so ten times the cutoff leaves roughly a tenth,
    // inside the 0.15 allowed.
    EXPECT_LT(Gain(OnePoleLowPass(1000.0f), 10000.0f), 0.15);
    EXPECT_LT(Gain(OnePoleHighPass(1000.0f), 100.0f), 0.15);
    EXPECT_GT(Gain(OnePoleHighPass(1000.0f), 10000.0f), 0.9);

    EXPECT_GT(Gain(StateVariableFilter(Mode::LOW_PASS, 1000.0f), 100.0f), 0.95);
    // The second-order filter falls twice as steeply: at eight times the cutoff about 1/64, or
    // 0.016, is left. The high pass is checked at an eighth of the cutoff, its mirror image.
    EXPECT_LT(Gain(StateVariableFilter(Mode::LOW_PASS, 1000.0f), 8000.0f), 0.03);
    EXPECT_LT(Gain(StateVariableFilter(Mode::HIGH_PASS, 1000.0f), 125.0f), 0.03);
    EXPECT_GT(Gain(StateVariableFilter(Mode::HIGH_PASS, 1000.0f), 10000.0f), 0.95);
    EXPECT_NEAR(Gain(StateVariableFilter(Mode::BAND_PASS, 1000.0f, 2.0f), 1000.0f), 1.0, 0.05);
    // Ten times below the centre, a resonance of 2 leaves about 1 / (2 * 10) = 0.05; the next
    // check is the same distance above.
    EXPECT_LT(Gain(StateVariableFilter(Mode::BAND_PASS, 1000.0f, 2.0f), 100.0f), 0.07);
    EXPECT_LT(Gain(StateVariableFilter(Mode::BAND_PASS, 1000.0f, 2.0f), 10000.0f), 0.07);
    // Resonance lifts the cutoff itself.
    EXPECT_GT(Gain(StateVariableFilter(Mode::LOW_PASS, 1000.0f, 4.0f), 1000.0f), 3.0);
}

TEST(FilterTest, SweepingTheCutoffStaysStable) {
    StateVariableFilter filter(StateVariableFilter::Mode::LOW_PASS, 100.0f, 8.0f);
    SynthNoise noise(3);
    float peak = 0.0f;
    for (std::size_t i = 0; i < SECOND; ++i) {
        // The cutoff climbs from 20 Hz to just over 19 kHz in 2000 samples and then snaps back,
        // about 22 times in the second. Together with high resonance this is a hard case for a
        // filter that keeps its state while its coefficients change.
        filter.SetCutoff(20.0f + 19000.0f * static_cast<float>(i % 2000) / 2000.0f);
        peak = std::max(peak, std::fabs(filter.Process(noise.Next())));
    }
    EXPECT_LT(peak, 20.0f);
}

TEST(EchoTest, RepeatsComeOnTimeAndFade) {
    Echo echo(0.1f, 0.5f, 20000.0f);
    // Feeds a single 1 followed by zeros. The flag lives inside the lambda, which therefore has to
    // be mutable.
    const auto out = Render(SECOND / 2, [&, first = true]() mutable {
        const float in = first ? 1.0f : 0.0f;
        first = false;
        return echo.Process(in);
    });
    const std::size_t delay = SECOND / 10;
    // Looks five samples to either side, so a repeat that is slightly spread or shifted still
    // counts.
    auto strongest = [&](std::size_t around) {
        float best = 0.0f;
        for (std::size_t i = around - 5; i <= around + 5; ++i) {
            best = std::max(best, std::fabs(out[i]));
        }
        return best;
    };
    EXPECT_EQ(strongest(delay / 2), 0.0f);
    // The first repeat comes back at full strength, 4410 samples after the impulse. The feedback
    // of 0.5 first shows in the second repeat, which therefore has to land between 0.3 and 0.6.
    EXPECT_NEAR(out[delay], 1.0f, 1e-6);
    EXPECT_GT(strongest(2 * delay), 0.3f);
    EXPECT_LT(strongest(2 * delay), 0.6f);
    EXPECT_LT(strongest(3 * delay), strongest(2 * delay));
}

TEST(ReverbTest, AnImpulseBecomesAWideDecayingTail) {
    Reverb reverb(0.5f, 0.4f);
    std::vector<float> input(3 * SECOND, 0.0f);
    input[0] = 1.0f;
    std::vector<float> left(input.size());
    std::vector<float> right(input.size());
    for (std::size_t at = 0; at < input.size(); at += 1000) {  // in blocks, as it is used
        // 132300 samples leave a last block of 300, and the minimum keeps the pointers from
        // running past the buffers.
        const std::size_t frames = std::min<std::size_t>(1000, input.size() - at);
        reverb.Process(input.data() + at, left.data() + at, right.data() + at, frames);
    }
    const double early = test::Rms(left, 0, SECOND / 4);
    EXPECT_GT(early, 1e-4);
    // From 2.5 s on, the level must be below a thousandth, or 60 dB under, that of the first
    // quarter second.
    EXPECT_LT(test::Rms(left, 5 * SECOND / 2), early * 1e-3) << "the tail dies away";
    double difference = 0.0;
    for (std::size_t i = 0; i < SECOND; ++i) {
        // Both sides come from the same mono input, so any difference is made by the reverb
        // itself.
        difference += std::fabs(left[i] - right[i]);
    }
    EXPECT_GT(difference, 0.01) << "the two sides differ";
}

}  // namespace
}  // namespace engine::synth
