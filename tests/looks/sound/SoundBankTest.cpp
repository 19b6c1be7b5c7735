/*
 * Renders the sounds of the bank and measures the samples: audible level, length, quiet edges,
 * seamless loops and rising chimes. Three parameterized suites run over all names, over the
 * effects with the click, and over the music tracks. They take their clips from one shared bank,
 * while the tests about caching and prefetching build a bank of their own, because they depend on
 * what has been requested so far.
 */
#include "looks/sound/SoundBank.h"
#include "tests/support/ClipAnalysis.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

using test::Channel;

// One bank for the whole suite, so each sound is synthesized once.
SoundBank& Bank() {
    // Built on the first call and filled as tests ask for sounds, so what it already holds depends
    // on which tests ran before. Don't check IsReady on it.
    static SoundBank bank;
    return bank;
}

// Samples per side in one millisecond, rounded down: a rate of 44100 would give 44.
constexpr std::size_t MS = AudioClip::SAMPLE_RATE / 1000;

TEST(SoundBankTest, KnowsEveryEffectTheClickAndTheFourTracks) {
    const auto names = SoundBank::Names();
    // Effects, click and tracks. Adding or removing a sound means changing this sum too.
    EXPECT_EQ(names.size(), 32u + 1u + 4u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size()) << "names are unique";
    for (const std::string_view name : names) {
        EXPECT_TRUE(SoundBank::Has(name)) << name;
    }
    // Case matters: these are two different sounds.
    EXPECT_EQ(SoundNames::EFFECTS[12], "Trungcannon");
    // The index is checked as well as the spelling, so reordering EFFECTS fails here.
    EXPECT_EQ(SoundNames::EFFECTS[28], "trungcannon");
    // The bank's own name is "Shoot"; a lookup that ignored case would find this one.
    EXPECT_FALSE(SoundBank::Has("shoot"));
    EXPECT_FALSE(SoundBank::Has(""));
}

class EverySoundTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(EverySoundTest, IsAudibleCleanAndOfSensibleLength) {
    const std::string_view name = GetParam();
    const auto clip = Bank().Get(name);
    // Fatal, unlike the EXPECT lines, because everything below dereferences the clip.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), name);
    if (SoundBank::IsMusic(name)) {
        EXPECT_GE(clip->Seconds(), 30.0f);
        EXPECT_LE(clip->Seconds(), 60.0f);
    } else {
        EXPECT_GE(clip->Seconds(), 0.03f);
        EXPECT_LE(clip->Seconds(), 3.0f);
    }
    // Full scale for 16-bit samples is 32767, so this leaves about 0.2 dB of room.
    EXPECT_LT(test::PeakSample(*clip), 32000) << "clipped at full scale";
    // The quietest sounds of the mix, the music loops, hold about 0.015 on each side.
    for (int side = 0; side < 2; ++side) {
        const auto samples = Channel(*clip, side);
        EXPECT_GT(test::Rms(samples), 0.005) << "side " << side << " is (nearly) silent";
    }
}

// The lambda names each case after its sound. GoogleTest accepts only unique names of letters and
// digits, so a sound name with a space or a dash would not work here.
INSTANTIATE_TEST_SUITE_P(AllNames, EverySoundTest, ::testing::ValuesIn(SoundBank::Names()),
                         [](const auto& info) { return std::string(info.param); });

std::vector<std::string_view> EffectNames() {
    std::vector<std::string_view> names(SoundNames::EFFECTS.begin(), SoundNames::EFFECTS.end());
    names.push_back(SoundNames::CLICK);
    return names;
}

class EveryEffectTest : public ::testing::TestWithParam<std::string_view> {};

// An effect starts and ends at rest, or it clicks.
TEST_P(EveryEffectTest, StartsAndEndsQuietly) {
    const std::string_view name = GetParam();
    const auto clip = Bank().Get(name);
    ASSERT_NE(clip, nullptr);
    for (int side = 0; side < 2; ++side) {
        const auto samples = Channel(*clip, side);
        EXPECT_LT(std::fabs(samples.front()), 0.01f);
        // Measures the last 2 ms only. The subtraction is unsigned and would wrap round on a clip
        // shorter than that; EverySoundTest asks for at least 0.03 s.
        EXPECT_LT(test::Rms(samples, samples.size() - 2 * MS), 0.002) << "the end is cut off";
        EXPECT_LT(std::fabs(samples.back()), 0.001f);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, EveryEffectTest, ::testing::ValuesIn(EffectNames()),
                         [](const auto& info) { return std::string(info.param); });

class EveryTrackTest : public ::testing::TestWithParam<std::string_view> {};

// Going round from the last sample to the first is no bigger a step than the track takes
// anywhere else.
TEST_P(EveryTrackTest, LoopsWithoutASeam) {
    const std::string_view name = GetParam();
    const auto clip = Bank().Get(name);
    ASSERT_NE(clip, nullptr);
    for (int side = 0; side < 2; ++side) {
        const auto samples = Channel(*clip, side);
        std::vector<float> steps(samples.size() - 1);
        for (std::size_t i = 1; i < samples.size(); ++i) {
            steps[i - 1] = std::fabs(samples[i] - samples[i - 1]);
        }
        // Puts the 95th percentile in its place without sorting the rest: with 1000 steps, index
        // 950 then holds a value that the 950 before it don't exceed. The seam is thus held
        // against a large but ordinary step, not against the single biggest jump of the track.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 95 / 100, steps.end());
        const float typical = steps[steps.size() * 95 / 100];
        EXPECT_LE(std::fabs(samples.front() - samples.back()), typical) << "side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Music, EveryTrackTest, ::testing::ValuesIn(SoundNames::MUSIC),
                         [](const auto& info) { return std::string(info.param); });

TEST(SoundBankTest, ComboChimesRiseFromC1ToC5) {
    double previous = 0.0;
    for (const char* name : {"c1", "c2", "c3", "c4", "c5"}) {
        const auto clip = Bank().Get(name);
        ASSERT_NE(clip, nullptr);
        const double hz = test::DominantFrequency(Channel(*clip, 0), 5 * MS, 150 * MS, 200.0, 4000.0);
        // Each chime must be more than 5% higher than the last, a little under a semitone (about
        // 5.9%). The first is compared with 0, so any positive pitch passes.
        EXPECT_GT(hz, previous * 1.05) << name << " at " << hz << " Hz is not above the one before";
        previous = hz;
    }
}

TEST(SoundBankTest, SoundsAreMadeOnFirstRequestAndKept) {
    SoundBank bank;
    for (const std::string_view name : SoundBank::Names()) {
        EXPECT_FALSE(bank.IsReady(name)) << name;
    }
    const auto first = bank.Get("Hit");
    EXPECT_TRUE(bank.IsReady("Hit"));
    EXPECT_FALSE(bank.IsReady("Shoot"));
    // Compares the pointers, so a second clip with equal samples would fail.
    EXPECT_EQ(bank.Get("Hit"), first) << "the second request is served from the cache";
}

TEST(SoundBankTest, UnknownNamesGiveNothingAndAreNotKept) {
    SoundBank bank;
    EXPECT_EQ(bank.Get("NoSuchSound"), nullptr);
    EXPECT_FALSE(bank.IsReady("NoSuchSound"));
    bank.Prefetch("NoSuchSound");
    EXPECT_FALSE(bank.IsReady("NoSuchSound"));
    EXPECT_FALSE(SoundBank::Synthesize("NoSuchSound").has_value());
}

TEST(SoundBankTest, SynthesisIsRepeatableToTheSample) {
    for (const char* name : {"Explosion", "FireBall", "Main2"}) {
        const auto a = SoundBank::Synthesize(name);
        const auto b = SoundBank::Synthesize(name);
        ASSERT_TRUE(a && b);
        // The form of std::equal with four iterators also compares the lengths, so a clip that is
        // merely the start of the other does not pass.
        EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin(), b->Samples().end())) << name;
    }
}

TEST(SoundBankTest, PrefetchedSoundsMatchSoundsMadeOnRequest) {
    SoundBank bank;
    bank.Prefetch("Home");
    bank.Prefetch("Click");
    bank.Prefetch("Home");  // already on its way
    // Asked for straight after the prefetch, with no wait in between, so Get has to return a whole
    // clip whether or not the prefetch has finished.
    const auto home = bank.Get("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(bank.IsReady("Home"));
    // The shared bank is never told to prefetch, so its clip was made by Get.
    const auto fresh = Bank().Get("Home");
    EXPECT_TRUE(std::equal(home->Samples().begin(), home->Samples().end(), fresh->Samples().begin(), fresh->Samples().end()));
    EXPECT_NE(bank.Get("Click"), nullptr);
}

}  // namespace
}  // namespace engine
