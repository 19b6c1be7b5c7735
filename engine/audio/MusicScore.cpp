/*
 * Turns a theme's text patterns into timed MIDI pitches. ScorePart splits a pattern into tokens,
 * walks the loop step by step, picks the current bar's chord and has Pitches translate the token,
 * then appends the notes. Bad input does not throw: messages gather in the result beside whatever
 * notes could be made.
 */
#include "engine/audio/MusicScore.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <optional>
#include <sstream>

namespace engine::synth {

namespace {

constexpr std::array<int, 7> MAJOR_STEPS = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR_STEPS = {0, 2, 3, 5, 7, 8, 10};
constexpr float SOFT_HIT = 0.55f;

// Semitones above the tonic of scale step `index` (0 = tonic; may be negative or past 6).
int ScaleSemitones(ScaleKind scale, int index) {
    const auto& steps = scale == ScaleKind::MAJOR ? MAJOR_STEPS : MINOR_STEPS;
    // Rounds down where plain integer division would round towards zero, which keeps the table
    // index in 0..6. Index -1 gives octave -1 and step 6, so in major 11 - 12 = -1.
    const int octave = index >= 0 ? index / 7 : -((-index + 6) / 7);
    return steps[static_cast<std::size_t>(index - octave * 7)] + 12 * octave;
}

struct Chord {
    int degree = 0;  // 0-based scale step of the chord root
    bool seventh = false;
};

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream stream(text);
    std::string token;
    while (stream >> token) {
        if (token != "|") {
            tokens.push_back(token);
        }
    }
    return tokens;
}

// Leading '+'/'-' octave marks; returns the octave shift and strips them from `rest`.
int OctaveMarks(std::string_view& rest) {
    int octave = 0;
    // The last character is never stripped, so a non-empty token cannot leave `rest` empty.
    while (rest.size() > 1 && (rest.front() == '+' || rest.front() == '-')) {
        octave += rest.front() == '+' ? 1 : -1;
        rest.remove_prefix(1);
    }
    return octave;
}

std::vector<Chord> ReadChords(const MusicTheme& theme, std::vector<std::string>& errors) {
    std::vector<Chord> chords;
    for (const std::string& token : Tokens(theme.chords)) {
        const bool seventh = token.size() == 3 && token.substr(1) == ":7";
        if ((token.size() == 1 || seventh) && token[0] >= '1' && token[0] <= '7') {
            chords.push_back(Chord{token[0] - '1', seventh});
        } else {
            errors.push_back(fmt::format("{}: chord '{}' is not a degree 1-7 (with an optional ':7')", theme.name, token));
        }
    }
    if (chords.empty()) {
        // The tonic triad stands in when no chord was read, because ScorePart takes a remainder by
        // chords.size().
        chords.push_back(Chord{});
    }
    return chords;
}

// Semitones of chord tone `tone` above the chord root.
int ChordInterval(ScaleKind scale, const Chord& chord, int tone) {
    if (tone == 4 || (tone == 3 && !chord.seventh)) {
        return 12;
    }
    // Chord tones are stacked by skipping every other scale step. For degree 4 in major, tone 3 is
    // step 10 minus step 4: 17 - 7 = 10 semitones.
    return ScaleSemitones(scale, chord.degree + 2 * tone) - ScaleSemitones(scale, chord.degree);
}

// Pitches of one token; empty for an unreadable token.
std::optional<std::vector<float>> Pitches(const MusicTheme& theme, const MusicPart& part, const Chord& chord,
                                          const std::string& token) {
    const int base = theme.root + 12 * part.octave;
    std::string_view rest = token;
    switch (part.mode) {
        case PartMode::DRUM:
            if (token == "x" || token == "o") {
                return std::vector<float>{static_cast<float>(base)};
            }
            return std::nullopt;
        case PartMode::MELODY: {
            const int octave = OctaveMarks(rest);
            int accidental = 0;
            if (rest.size() == 2 && (rest[1] == '#' || rest[1] == 'b')) {
                accidental = rest[1] == '#' ? 1 : -1;
                rest.remove_suffix(1);
            }
            if (rest.size() != 1 || rest[0] < '1' || rest[0] > '7') {
                return std::nullopt;
            }
            // With root 60 in major and no part octave, "+3" gives 60 + 4 + 12 = 76.
            const int note = base + ScaleSemitones(theme.scale, rest[0] - '1') + 12 * octave + accidental;
            return std::vector<float>{static_cast<float>(note)};
        }
        case PartMode::CHORD: {
            // Every tone sits in the octave above `base`, so chords move smoothly.
            const int rootClass = theme.root + ScaleSemitones(theme.scale, chord.degree);
            // The double remainder keeps the offset in 0..11 even for a negative difference. Root
            // 60, part octave 1 and major degree 4 give 67 - 72 = -5, which becomes 7, so the
            // chord root is 79.
            const int chordRoot = base + ((rootClass - base) % 12 + 12) % 12;
            if (token == "x") {
                std::vector<float> tones;
                for (int tone = 0; tone < (chord.seventh ? 4 : 3); ++tone) {
                    const int pitch = chordRoot + ChordInterval(theme.scale, chord, tone);
                    // One octave down is enough, since the root is at most 11 above `base` and the
                    // interval at most 11. A major triad on 67 over base 60 becomes 67, 71, 62.
                    tones.push_back(static_cast<float>(pitch >= base + 12 ? pitch - 12 : pitch));
                }
                return tones;
            }
            const int octave = OctaveMarks(rest);
            if (rest.size() != 1 || rest[0] < '0' || rest[0] > '4') {
                return std::nullopt;
            }
            // Single tones are not folded, so an arpeggio can climb: tone 2 of a major triad on 67
            // is 74 here, not 62.
            const int pitch = chordRoot + ChordInterval(theme.scale, chord, rest[0] - '0') + 12 * octave;
            return std::vector<float>{static_cast<float>(pitch)};
        }
    }
    return std::nullopt;
}

}  // namespace

// Needs a positive tempo, which is not checked here. At 120 bpm, 16 bars of 4 beats last 0.5 * 4 *
// 16 = 32 seconds.
double LoopSeconds(const MusicTheme& theme) {
    return 60.0 / theme.bpm * theme.beatsPerBar * theme.bars;
}

ScoredPart ScorePart(const MusicTheme& theme, const MusicPart& part) {
    ScoredPart scored;
    const std::vector<Chord> chords = ReadChords(theme, scored.errors);
    const std::vector<std::string> tokens = Tokens(part.pattern);
    // Written as a negated comparison so that a NaN tempo is refused too.
    if (!(theme.bpm > 0.0f) || theme.bars <= 0 || theme.beatsPerBar <= 0) {
        scored.errors.push_back(fmt::format("{}: tempo, bars and beats per bar must be positive", theme.name));
        return scored;
    }
    if (tokens.empty() || part.stepsPerBar <= 0) {
        scored.errors.push_back(fmt::format("{}: a part has no steps to play", theme.name));
        return scored;
    }
    // Reported but still played: the pattern wraps at its own length, so 7 tokens against 8 steps
    // start one step earlier in each bar.
    if (tokens.size() % static_cast<std::size_t>(part.stepsPerBar) != 0) {
        scored.errors.push_back(fmt::format("{}: a pattern of {} steps does not fill whole bars of {}", theme.name,
                                            tokens.size(), part.stepsPerBar));
    }
    const double stepSeconds = 60.0 / theme.bpm * theme.beatsPerBar / part.stepsPerBar;
    const int totalSteps = part.stepsPerBar * theme.bars;
    // Holds indices rather than pointers, because push_back may move the notes.
    std::vector<std::size_t> sounding;  // notes the next '-' lengthens
    for (int step = 0; step < totalSteps; ++step) {
        const std::string& token = tokens[static_cast<std::size_t>(step) % tokens.size()];
        if (token == "-") {
            for (const std::size_t index : sounding) {
                scored.notes[index].seconds += static_cast<float>(stepSeconds);
            }
            continue;
        }
        // After a rest or an unreadable token a '-' has nothing to lengthen. The list survives the
        // pattern's wrap, so a leading '-' extends a note still held at the end of the previous
        // pass.
        sounding.clear();
        if (token == ".") {
            continue;
        }
        const Chord& chord = chords[static_cast<std::size_t>(step / part.stepsPerBar) % chords.size()];
        const auto pitches = Pitches(theme, part, chord, token);
        if (!pitches) {
            if (static_cast<std::size_t>(step) < tokens.size()) {  // once, not on every repeat
                scored.errors.push_back(fmt::format("{}: step {} token '{}' cannot be read", theme.name,
                                                    step, token));
            }
            continue;
        }
        const float velocity = part.mode == PartMode::DRUM && token == "o" ? SOFT_HIT : 1.0f;
        for (const float pitch : *pitches) {
            sounding.push_back(scored.notes.size());
            // The start is multiplied out, not summed, so rounding does not build up over a long
            // loop.
            scored.notes.push_back(NoteEvent{step * stepSeconds, static_cast<float>(stepSeconds), pitch, velocity});
        }
    }
    return scored;
}

}  // namespace engine::synth
