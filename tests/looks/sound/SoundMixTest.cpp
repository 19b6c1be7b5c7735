/*
 * Measures every sound once and checks the balance of the whole mix. Readings() holds the levels
 * as rendered, and AsPlayed() turns them into what the player hears by adding the volume the game
 * applies to effects. The first test holds each sound to its own target, peak ceiling and DC
 * limit; the others compare sounds with each other, effects against music and rewards against the
 * frequent effects, and so work on the levels as played.
 */
#include "engine/audio/EffectMastering.h"
#include "engine/audio/Loudness.h"
#include "looks/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {
namespace {

using synth::LevelReading;

// The game plays every effect at half volume and the music at full.
constexpr double EFFECT_VOLUME_DB = -6.02;
// The sounds a player hears many times a minute.
constexpr std::string_view FREQUENT[] = {"Shoot",   "Hit",        "chapbanh",         "banhra",
                                         "trungcannon", "trungboss2", "trungbossbienhinh"};
constexpr std::string_view REWARDS[] = {"c1", "c2", "c3", "c4", "c5", "Win", "Fail", "booter", "booster"};

// Every sound of the bank rendered and measured once.
const std::map<std::string_view, LevelReading>& Readings() {
    // The lambda runs once, on the first call, and later calls return the same map. Its keys are
    // views, so the text of the names must outlive it.
    static const std::map<std::string_view, LevelReading> readings = [] {
        std::map<std::string_view, LevelReading> out;
        for (const std::string_view name : SoundBank::Names()) {
            out[name] = synth::ReadLevels(*SoundBank::Synthesize(name));
        }
        return out;
    }();
    return readings;
}

double AsPlayed(std::string_view name) {
    // Half volume is 20 * log10(0.5) = -6.02 dB: an effect measured at -16 counts as -22.02, while
    // music keeps its reading.
    return Readings().at(name).loudness + (SoundBank::IsMusic(name) ? 0.0 : EFFECT_VOLUME_DB);
}

// Prints the mix's table (docs/sound.md) as it checks each row.
TEST(SoundMixTest, EverySoundSitsOnItsGroupsLoudnessUnderTheCeilingWithoutDc) {
    std::printf("| sound | target LUFS | loudness LUFS | as played LUFS | peak dBFS | DC %% of full scale |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const std::string_view name : SoundBank::Names()) {
        const LevelReading& reading = Readings().at(name);
        const float target = SoundBank::Loudness(name).value();
        // A string_view need not end in a null character, so the length is passed along, as the
        // int that "%.*s" expects.
        std::printf("| %.*s | %.0f | %.1f | %.1f | %.1f | %.2f |\n", static_cast<int>(name.size()), name.data(), target,
                    reading.loudness, AsPlayed(name), reading.peakDb, 100.0 * reading.dc);
        EXPECT_NEAR(reading.loudness, target, 1.0) << name;
        EXPECT_LE(reading.peakDb, synth::EFFECT_PEAK_CEILING_DB) << name;
        EXPECT_LT(reading.dc, 0.005) << name << " carries a DC offset";
    }
}

TEST(SoundMixTest, TheSoundsHeardMostSitClearlyAboveTheMusic) {
    for (const std::string_view track : SoundNames::MUSIC) {
        for (const std::string_view effect : FREQUENT) {
            EXPECT_GE(AsPlayed(effect), AsPlayed(track) + 3.0) << effect << " over " << track;
        }
    }
}

// Loudness spread 13 to 16 dB across the effects when they were set by their peaks.
TEST(SoundMixTest, RewardsDoNotTowerOverTheSoundsHeardMost) {
    // Levels are expected below 0, so 0 is a safe start for a minimum; likewise -120 below for the
    // maximum.
    double quietestFrequent = 0.0;
    for (const std::string_view effect : FREQUENT) {
        quietestFrequent = std::min(quietestFrequent, AsPlayed(effect));
    }
    for (const std::string_view reward : REWARDS) {
        // If the quietest frequent effect plays at -24, each reward must lie between -24 and -21.
        EXPECT_LE(AsPlayed(reward), quietestFrequent + 3.0) << reward;
        EXPECT_GE(AsPlayed(reward), quietestFrequent) << reward << " should not be quieter than a shot";
    }
    double loudest = -120.0;
    double quietest = 0.0;
    for (const std::string_view effect : SoundNames::EFFECTS) {
        loudest = std::max(loudest, AsPlayed(effect));
        quietest = std::min(quietest, AsPlayed(effect));
    }
    EXPECT_LE(loudest - quietest, 3.0) << "the effects' loudness spread";
}

}  // namespace
}  // namespace engine
