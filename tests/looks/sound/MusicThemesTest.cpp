/*
 * Checks the four themes as data, without rendering any sound. Each part is scored by itself and
 * has to give notes and no errors, and melody patterns are also counted step by step against the
 * length of the loop. The themes are then compared pair by pair in tempo, root and scale.
 */
#include "looks/sound/MusicThemes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio/MusicScore.h"

namespace engine::synth {
namespace {

std::size_t TokenCount(const std::string& pattern) {
    std::istringstream stream(pattern);
    std::size_t count = 0;
    for (std::string token; stream >> token;) {
        // A lone "|" only marks a bar line and is not counted: "1 2 | 3 4" gives 4.
        count += token != "|";
    }
    return count;
}

TEST(MusicThemesTest, EveryThemeReadsCleanlyAndLoopsLongEnough) {
    for (const MusicTheme& theme : {HomeTheme(), Main1Theme(), Main2Theme(), Main3Theme()}) {
        EXPECT_GE(LoopSeconds(theme), 30.0) << theme.name;
        for (const MusicPart& part : theme.parts) {
            const ScoredPart scored = ScorePart(theme, part);
            EXPECT_TRUE(scored.errors.empty()) << theme.name << ": " << (scored.errors.empty() ? "" : scored.errors[0]);
            EXPECT_FALSE(scored.notes.empty()) << theme.name;
            if (part.mode == PartMode::MELODY) {
                // A tune is written out for the whole loop; a dropped step would shift the rest.
                EXPECT_EQ(TokenCount(part.pattern), static_cast<std::size_t>(theme.bars * part.stepsPerBar)) << theme.name;
            }
        }
    }
}

TEST(MusicThemesTest, ThemesDifferInKeyAndTempo) {
    const MusicTheme themes[] = {HomeTheme(), Main1Theme(), Main2Theme(), Main3Theme()};
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t b = a + 1; b < 4; ++b) {
            EXPECT_NE(themes[a].bpm, themes[b].bpm) << themes[a].name << " " << themes[b].name;
            // Two themes may share a root or a scale, but not both.
            EXPECT_TRUE(themes[a].root != themes[b].root || themes[a].scale != themes[b].scale)
                << themes[a].name << " " << themes[b].name;
        }
    }
    EXPECT_LT(HomeTheme().bpm, Main1Theme().bpm) << "home is the calm one";
}

}  // namespace
}  // namespace engine::synth
