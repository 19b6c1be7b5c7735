#include "engine/audio/Loudness.h"
#include "engine/audio/MusicRenderer.h"
#include "tests/support/ClipAnalysis.h"

#include <gtest/gtest.h>

namespace engine::synth {
namespace {

// One bar of 120 bpm (2 s) with a single note.
MusicTheme OneNote(std::string pattern, Instrument instrument = Instrument::WARM_PAD) {
    MusicTheme theme;
    theme.name = "Probe";
    theme.bpm = 120.0f;
    theme.bars = 1;
    theme.chords = "1";
    MusicPart part;
    part.instrument = instrument;
    part.mode = PartMode::MELODY;
    part.stepsPerBar = 4;
    part.pattern = std::move(pattern);
    theme.parts = {part};
    return theme;
}

TEST(MusicRendererTest, TheClipIsExactlyOneLoopLong) {
    const AudioClip clip = RenderTheme(OneNote("1 . . ."));
    EXPECT_EQ(clip.Name(), "Probe");
    EXPECT_EQ(clip.Frames(), 2u * AudioClip::SAMPLE_RATE);
}

// A pad held over the last beat releases past the loop's end: that release must come
// round onto the start, which is otherwise silent (nothing plays on the first beat).
TEST(MusicRendererTest, WhatRingsPastTheEndComesRoundToTheStart) {
    const AudioClip wrapped = RenderTheme(OneNote(". . . 1"));
    const auto samples = test::Channel(wrapped, 0);
    const std::size_t quarter = samples.size() / 4;
    EXPECT_GT(test::Rms(samples, 0, quarter / 4), 0.01) << "the release did not wrap onto the start";
    EXPECT_GT(test::Rms(samples, 3 * quarter), test::Rms(samples, quarter, 2 * quarter)) << "the note is on the last beat";

    const AudioClip inside = RenderTheme(OneNote(". 1 . ."));
    const auto quiet = test::Channel(inside, 0);
    EXPECT_LT(test::Rms(quiet, 0, quarter / 4), test::Rms(samples, 0, quarter / 4) * 0.1) << "an early note leaves the start quiet";
}

// The music is levelled by the measure the effects are, so the two can be set against each other.
TEST(MusicRendererTest, TheMixComesOutAtTheThemesLoudness) {
    for (const float loudness : {-31.0f, -24.0f}) {
        for (const auto& [pattern, instrument] :
             {std::pair{"1 3 5 3", Instrument::PLUCK}, std::pair{"1 - - -", Instrument::WARM_PAD}}) {
            MusicTheme theme = OneNote(pattern, instrument);
            theme.loudness = loudness;
            EXPECT_NEAR(ReadLevels(RenderTheme(theme)).loudness, loudness, 0.2) << pattern;
        }
    }
}

TEST(MusicRendererTest, ImpossibleThemesRenderSilentlyInsteadOfFailing) {
    for (const auto& broken : {[] { auto t = OneNote("1 . . ."); t.bpm = 0.0f; return t; }(),
                               [] { auto t = OneNote("1 . . ."); t.bars = 0; return t; }(),
                               [] { auto t = OneNote("1 . . ."); t.beatsPerBar = -4; return t; }()}) {
        EXPECT_TRUE(RenderTheme(broken).IsEmpty());
    }
    auto noParts = OneNote("1 . . .");
    noParts.parts.clear();
    const AudioClip silent = RenderTheme(noParts);
    EXPECT_EQ(silent.Frames(), 2u * AudioClip::SAMPLE_RATE);
    EXPECT_EQ(test::PeakSample(silent), 0);
}

}  // namespace
}  // namespace engine::synth
