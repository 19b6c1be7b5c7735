/*
 * Scores small one-part themes and compares the resulting notes with values worked out by hand. A
 * theme is built first, then its own part is handed back to ScorePart, which returns the notes
 * together with the errors it met. Pitches are MIDI numbers, while starts and lengths are in
 * seconds. Because a bar lasts 2 s, an expected time is the step index times 2 divided by the
 * steps per bar.
 */
#include "engine/audio/MusicScore.h"

#include <gtest/gtest.h>


namespace engine::synth {
namespace {

// C major, 120 bpm, 4/4: a bar is 2 s.
MusicTheme Theme(std::string chords, MusicPart part, int bars = 1) {
    MusicTheme theme;
    theme.name = "Test";
    theme.bpm = 120.0f;
    theme.bars = bars;
    // MIDI 60 is middle C, so degree 1 of a melody comes out as 60.
    theme.root = 60;
    theme.chords = std::move(chords);
    theme.parts = {std::move(part)};
    return theme;
}

MusicPart Part(PartMode mode, int stepsPerBar, std::string pattern, int octave = 0) {
    MusicPart part;
    part.mode = mode;
    part.stepsPerBar = stepsPerBar;
    part.pattern = std::move(pattern);
    part.octave = octave;
    return part;
}

// Keeps the order of the scored notes, so comparing the result also checks order. Whole MIDI
// numbers are exact in a float, which makes plain equality usable.
std::vector<float> Pitches(const ScoredPart& scored) {
    std::vector<float> pitches;
    for (const NoteEvent& note : scored.notes) {
        pitches.push_back(note.midi);
    }
    return pitches;
}

TEST(MusicScoreTest, MelodyReadsDegreesOctavesAndAccidentals) {
    // A leading sign moves an octave and a trailing # or b a semitone: -5 is 67 - 12 = 55, 4# is
    // 65 + 1 = 66, and +2b is 62 + 12 - 1 = 73.
    const auto theme = Theme("1", Part(PartMode::MELODY, 8, "1 3 5 +1 -5 4# 7b +2b"));
    const ScoredPart scored = ScorePart(theme, theme.parts[0]);
    EXPECT_TRUE(scored.errors.empty());
    EXPECT_EQ(Pitches(scored), (std::vector<float>{60, 64, 67, 72, 55, 66, 70, 73}));
    // Eight steps share 2 s, so a step is 0.25 s and the fourth note starts at 3 * 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(scored.notes[3].start, 0.75);
    EXPECT_FLOAT_EQ(scored.notes[3].seconds, 0.25f);
}

TEST(MusicScoreTest, HoldsLengthenAndRestsLeaveGaps) {
    // The bar mark takes up no step, leaving exactly eight. Degree 1 covers three steps (0.75 s),
    // and 5 starts on step 4, at 1.0 s.
    const auto theme = Theme("1", Part(PartMode::MELODY, 8, "1 - - . 5 - | . -"));
    const ScoredPart scored = ScorePart(theme, theme.parts[0]);
    ASSERT_EQ(scored.notes.size(), 2u);
    EXPECT_FLOAT_EQ(scored.notes[0].seconds, 0.75f);
    EXPECT_DOUBLE_EQ(scored.notes[1].start, 1.0);
    EXPECT_FLOAT_EQ(scored.notes[1].seconds, 0.5f) << "a hold after a rest lengthens nothing";
}

TEST(MusicScoreTest, MinorKeysUseTheMinorScale) {
    auto theme = Theme("1", Part(PartMode::MELODY, 8, "1 2 3 4 5 6 7 +1"));
    theme.root = 57;
    theme.scale = ScaleKind::MINOR;
    EXPECT_EQ(Pitches(ScorePart(theme, theme.parts[0])), (std::vector<float>{57, 59, 60, 62, 64, 65, 67, 69}));
}

TEST(MusicScoreTest, ChordPartsFollowEachBarsChord) {
    // C, then G7, then F: tones 0..4, the seventh of G7 and the octave standing in on F.
    const auto theme = Theme("1 5:7 4", Part(PartMode::CHORD, 5, "0 1 2 3 +0"), 3);
    const ScoredPart scored = ScorePart(theme, theme.parts[0]);
    EXPECT_TRUE(scored.errors.empty());
    // Five pitches per bar. On G7 tone 3 is the seventh, 77, while +0 is the root an octave up, 67
    // + 12 = 79. On the plain triads the two coincide.
    EXPECT_EQ(Pitches(scored), (std::vector<float>{60, 64, 67, 72, 72, 67, 71, 74, 77, 79, 65, 69, 72, 77, 77}));
}

TEST(MusicScoreTest, WholeChordsSitInOneOctave) {
    const auto theme = Theme("1 4 5:7", Part(PartMode::CHORD, 1, "x"), 3);
    const ScoredPart scored = ScorePart(theme, theme.parts[0]);
    std::vector<std::vector<float>> bars(3);
    for (const NoteEvent& note : scored.notes) {
        // Starts of 0, 2 and 4 s give bar indexes 0, 1 and 2; a start at 6 s or later would index
        // past the three bars.
        bars[static_cast<std::size_t>(note.start / 2.0)].push_back(note.midi);
        EXPECT_GE(note.midi, 60.0f);
        EXPECT_LT(note.midi, 72.0f);
        EXPECT_FLOAT_EQ(note.seconds, 2.0f);
    }
    EXPECT_EQ(bars[0], (std::vector<float>{60, 64, 67}));
    // Tones that reach 72 drop an octave but keep their place in the chord: the fifth of F goes
    // from 72 to 60 and is still listed last.
    EXPECT_EQ(bars[1], (std::vector<float>{65, 69, 60}));
    EXPECT_EQ(bars[2], (std::vector<float>{67, 71, 62, 65}));
}

TEST(MusicScoreTest, DrumHitsAndSoftHits) {
    const auto theme = Theme("1", Part(PartMode::DRUM, 4, "x . o -"));
    const ScoredPart scored = ScorePart(theme, theme.parts[0]);
    ASSERT_EQ(scored.notes.size(), 2u);
    EXPECT_FLOAT_EQ(scored.notes[0].velocity, 1.0f);
    // Only the order of the two levels is fixed, so the soft level can be tuned without touching
    // this test.
    EXPECT_LT(scored.notes[1].velocity, 1.0f);
    EXPECT_FLOAT_EQ(scored.notes[1].seconds, 1.0f);
}

TEST(MusicScoreTest, PatternsRepeatToFillTheLoop) {
    const auto theme = Theme("1", Part(PartMode::DRUM, 4, "x . . ."), 4);
    const ScoredPart scored = ScorePart(theme, theme.parts[0]);
    ASSERT_EQ(scored.notes.size(), 4u);
    EXPECT_DOUBLE_EQ(scored.notes[3].start, 6.0);
    EXPECT_DOUBLE_EQ(LoopSeconds(theme), 8.0);
}

TEST(MusicScoreTest, UnreadableTokensAreReportedOnceAndRest) {
    // The note counts cover two bars. In "0 5 x 9" the 0 gives one note and x gives three, so two
    // bars make 8. The three-step pattern wraps round to fill all eight steps, yet is still
    // reported because it does not fill a bar.
    const struct {
        PartMode mode;
        std::string chords;
        std::string pattern;
        std::size_t notes;
    } cases[] = {
        {PartMode::MELODY, "1", "1 8 q 3", 4},
        {PartMode::MELODY, "1", "1 ++ 3#b 3", 4},
        {PartMode::CHORD, "1", "0 5 x 9", 8},
        {PartMode::DRUM, "1", "x y X .", 2},
        {PartMode::CHORD, "1 9 Am", "0 . . .", 2},
        {PartMode::MELODY, "1", "1 2 3", 8},
    };
    for (const auto& c : cases) {  // two bars: each pattern plays twice, its errors count once
        auto theme = Theme(c.chords, Part(c.mode, 4, c.pattern), 2);
        const ScoredPart scored = ScorePart(theme, theme.parts[0]);
        EXPECT_FALSE(scored.errors.empty()) << c.pattern;
        // Two bad tokens reported again in the second bar would make four errors, which is what
        // the limit of three catches.
        EXPECT_LE(scored.errors.size(), 3u) << c.pattern;
        EXPECT_EQ(scored.notes.size(), c.notes) << c.pattern;
    }
    // A blank pattern has no steps to repeat, so it must end in an error and no notes.
    auto empty = Theme("1", Part(PartMode::DRUM, 4, "  "));
    EXPECT_TRUE(ScorePart(empty, empty.parts[0]).notes.empty());
    EXPECT_FALSE(ScorePart(empty, empty.parts[0]).errors.empty());
}

}  // namespace
}  // namespace engine::synth
