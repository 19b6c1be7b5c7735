/*
 * Writes out four looping tunes as data: tempo, length, key, chords and a list of instrument parts
 * whose patterns are text. Nothing sounds here; each theme function fills a fresh MusicTheme and
 * returns it by value. Part sets what an instrument plays, and Placed then sets how it sits in the
 * mix. The counts have to agree by hand: the chords and the melody each fill the theme's bars, and
 * a bar of a pattern holds stepsPerBar marks.
 */
#include "looks/sound/MusicThemes.h"

#include "looks/sound/SoundMix.h"

namespace engine::synth {

namespace {

// Fields not set here keep MusicPart's own defaults, which the kicks rely on, as they skip Placed.
// The pattern comes by value, so a melody used by two parts becomes a separate string in each.
MusicPart Part(Instrument instrument, PartMode mode, int stepsPerBar, std::string pattern, int octave, float gain) {
    MusicPart part;
    part.instrument = instrument;
    part.mode = mode;
    part.stepsPerBar = stepsPerBar;
    part.pattern = std::move(pattern);
    part.octave = octave;
    part.gain = gain;
    return part;
}

// Works on its own copy of the part and returns it, so it can wrap a Part call directly.
MusicPart Placed(MusicPart part, float pan, float echo, float reverb, float gateScale = 1.0f) {
    part.pan = pan;
    part.echo = echo;
    part.reverb = reverb;
    part.gateScale = gateScale;
    return part;
}

}  // namespace

// F major, 88 bpm: a warm pad, a harp rocking on the chords, an electric piano singing.
MusicTheme HomeTheme() {
    MusicTheme theme;
    theme.name = "Home";
    theme.loudness = mix::MUSIC;
    theme.bpm = 88.0f;
    // Must match the text below: twelve chords, and twelve melody bars of eight marks, 96 in all.
    theme.bars = 12;
    // In MIDI numbering 65 is the F above middle C, so the chords 1 5 6 4 are F, C, D minor and B
    // flat.
    theme.root = 65;
    theme.scale = ScaleKind::MAJOR;
    theme.chords = "1 5 6 4 | 1 5 4 5 | 6 4 2:7 5";
    // Digits are scale degrees, + lifts a note an octave, - holds it and . rests.
    const char* melody =
        "3 - 5 - +1 - 7 - | +2 - 7 - 5 - - - | 6 - +1 - 7 6 5 - | 4 - 6 - 5 - 4 - | "
        "3 - 5 - +1 - +2 - | +3 - +2 - 7 - 5 - | 6 - 5 4 - - 2 - | 2 - 3 - 5 - - - | "
        ". 6 +1 6 5 - 6 - | 4 - - 5 6 - - . | 5 4 - 2 4 - 5 - | 7 - - - 5 - . .";
    // Apart from the melody, each pattern is a single bar of eight marks that serves all twelve
    // bars.
    theme.parts = {
        Placed(Part(Instrument::WARM_PAD, PartMode::CHORD, 8, "x - - - - - - -", -1, 0.55f), 0.0f, 0.0f, 0.5f),
        Placed(Part(Instrument::HARP, PartMode::CHORD, 8, "0 2 4 2 +1 2 4 2", -1, 0.35f), -0.35f, 0.15f, 0.35f),
        Placed(Part(Instrument::E_PIANO, PartMode::MELODY, 8, melody, 0, 0.7f), 0.1f, 0.3f, 0.3f, 0.9f),
        Placed(Part(Instrument::SUB_BASS, PartMode::CHORD, 8, "0 - - - 2 - - -", -2, 0.6f), 0.0f, 0.0f, 0.0f, 0.9f),
        Part(Instrument::KICK, PartMode::DRUM, 8, "x . . . o . . .", 0, 0.45f),
        Placed(Part(Instrument::SHAKER, PartMode::DRUM, 8, ". o . o . o . o", 0, 0.25f), 0.3f, 0.0f, 0.2f),
    };
    return theme;
}

// C major, 116 bpm: four on the floor, a bouncing pluck arpeggio, a square-wave lead.
MusicTheme Main1Theme() {
    MusicTheme theme;
    theme.name = "Main1";
    theme.loudness = mix::MUSIC;
    theme.bpm = 116.0f;
    theme.bars = 16;
    // 60 is middle C; the lead at octave 1 has its first degree at 72, and the bass at -2 has its
    // root at 36.
    theme.root = 60;
    theme.scale = ScaleKind::MAJOR;
    theme.chords = "1 5 6 4 | 1 5 4 5 | 6 4 1 5 | 4 5 2:7 5";
    const char* melody =
        "1 . 3 . 5 . 3 5 | 7 - 5 - 2 - . . | 6 . +1 . 6 5 3 . | 4 - 6 - +1 - . . | "
        "5 . +1 . 7 . +1 . | +2 - 7 - 5 - . 5 | 6 . 6 5 4 . 6 . | 5 - - - 2 . 5 . | "
        "+1 . +1 7 6 . 3 . | 4 . 6 . +1 - 6 . | 5 . 3 . 5 . +1 . | 7 - - 5 +2 - - . | "
        "+1 . 6 . 4 . 6 . | 7 . 5 . 2 . 5 . | 6 . 4 . 2 . 4 6 | 5 - - - . . 7 .";
    // Parts may divide the same bar differently: the melody and bass count eight steps, the
    // arpeggio and drums sixteen, so one melody step spans two of theirs. The kick's marks at 0,
    // 4, 8 and 12 give the four even beats.
    theme.parts = {
        Placed(Part(Instrument::SQUARE_LEAD, PartMode::MELODY, 8, melody, 1, 0.55f), 0.0f, 0.25f, 0.25f, 0.85f),
        Placed(Part(Instrument::PLUCK, PartMode::CHORD, 16, "0 2 4 2 +1 2 4 2 0 2 4 2 +1 2 4 2", 0, 0.35f), -0.4f, 0.2f,
               0.2f, 0.5f),
        Placed(Part(Instrument::SAW_PAD, PartMode::CHORD, 8, "x - - - - - - -", -1, 0.3f), 0.2f, 0.0f, 0.4f),
        Placed(Part(Instrument::PLUCK_BASS, PartMode::CHORD, 8, "0 +0 0 +0 0 +0 2 +0", -2, 0.55f), 0.0f, 0.0f, 0.0f,
               0.7f),
        Part(Instrument::KICK, PartMode::DRUM, 16, "x . . . x . . . x . . . x . . .", 0, 0.6f),
        Placed(Part(Instrument::CLAP, PartMode::DRUM, 16, ". . . . x . . . . . . . x . . .", 0, 0.35f), 0.0f, 0.0f, 0.2f),
        Placed(Part(Instrument::HAT, PartMode::DRUM, 16, ". . x . . . x . . . x . . . x o", 0, 0.3f), 0.25f, 0.0f, 0.0f),
    };
    return theme;
}

// A minor, 132 bpm: a pluck lead with a bell shadow, offbeat chord stabs, a syncopated bass.
MusicTheme Main2Theme() {
    MusicTheme theme;
    theme.name = "Main2";
    theme.loudness = mix::MUSIC;
    theme.bpm = 132.0f;
    // Four groups of four bars and a tail of two; the chords and the melody both follow this
    // shape.
    theme.bars = 18;
    theme.root = 57;
    theme.scale = ScaleKind::MINOR;
    theme.chords = "1 6 3 7 | 1 6 3 7 | 4 5 1 6 | 4 5 3 7 | 4 7";
    const char* melody =
        "5 . 3 5 . 3 2 3 | 1 - . 3 4 - 3 . | 3 . 5 3 . 5 7 5 | 7 - 6 - 5 - 2 - | "
        "5 . 3 5 . 3 2 3 | 1 - . 3 4 - 6 . | 5 . 7 5 . 7 +1 7 | +2 - - - 7 - . . | "
        "4 . 6 +1 - 6 4 . | 5 . 7 +2 - 7 5 . | +1 . 7 6 5 . 3 . | 6 - - - 1 . 3 . | "
        "4 . 6 +1 . +2 +1 6 | 7 - 5 - +2 - 7 - | +3 - +2 - +1 - 7 - | +2 - - - . . 5 6 | "
        "6 - 4 - 6 - +1 - | 7 - - - +2 - 7 -";
    // The bell plays the lead's own text an octave higher at a gain of 0.12 against 0.6, so an
    // edit to the melody reaches both. The bass strikes at steps 0, 3, 6, 8, 11 and 14, gaps of 3,
    // 3 and 2 twice over, against a kick every 4.
    theme.parts = {
        Placed(Part(Instrument::PLUCK, PartMode::MELODY, 8, melody, 1, 0.6f), 0.0f, 0.3f, 0.25f, 0.9f),
        Placed(Part(Instrument::BELL, PartMode::MELODY, 8, melody, 2, 0.12f), 0.3f, 0.0f, 0.4f),
        Placed(Part(Instrument::PLUCK, PartMode::CHORD, 16, ". . x . . . x . . . x . . x . .", 0, 0.28f), -0.3f, 0.1f,
               0.3f, 0.6f),
        Placed(Part(Instrument::SAW_PAD, PartMode::CHORD, 8, "x - - - - - - -", -1, 0.35f), 0.0f, 0.0f, 0.4f),
        Placed(Part(Instrument::SUB_BASS, PartMode::CHORD, 16, "0 . . 0 . . 0 . 0 . . 0 . . 2 .", -1, 0.6f), 0.0f, 0.0f,
               0.0f, 0.8f),
        Part(Instrument::KICK, PartMode::DRUM, 16, "x . . . x . . . x . . . x . . .", 0, 0.6f),
        Placed(Part(Instrument::SNARE, PartMode::DRUM, 16, ". . . . x . . . . . . . x . . o", 0, 0.4f), 0.0f, 0.0f, 0.2f),
        Placed(Part(Instrument::SHAKER, PartMode::DRUM, 16, "o o x o o o x o o o x o o o x o", 0, 0.22f), 0.3f, 0.0f,
               0.0f),
    };
    return theme;
}

// G major shuffle, 100 bpm in triplets: marimba tune, offbeat organ, a loping bass.
MusicTheme Main3Theme() {
    MusicTheme theme;
    theme.name = "Main3";
    theme.loudness = mix::MUSIC;
    theme.bpm = 100.0f;
    theme.bars = 14;
    theme.root = 55;
    theme.scale = ScaleKind::MAJOR;
    theme.chords = "1 4 1 5 | 1 4 5 1 | 6 2 5 1 | 4 5";
    // Twelve marks a bar, three to a beat: a note, a hold and a note, as in "1 - 3", give the long
    // and short of the shuffle.
    const char* melody =
        "1 - 3 5 - 3 5 - - . . 3 | 4 - 6 +1 - 6 4 - - . . 3 | 5 - 3 1 - 3 5 - 6 5 - 3 | "
        "5 - 7 +2 - 7 5 - - . . 5 | +1 - 7 +1 - 5 3 - - . . 5 | 6 - 4 6 - +1 6 - - . . 5 | "
        "5 - 7 +2 - 7 +1 - 7 6 - 5 | 3 - - 5 - - 1 - - . . 6 | 6 - 5 6 - 7 +1 - 7 6 - 5 | "
        "2 - 4 6 - 4 2 - - . . 2 | 5 - 7 +2 - 7 5 - 4 3 - 2 | 1 - - 3 - - 5 - - . . 5 | "
        "4 - 6 +1 - +2 +3 - +2 +1 - 6 | +2 - - 7 - - 5 - - 7 - -";
    // All parts count twelve steps, since a grid of eight or sixteen would miss the triplets. The
    // kick takes steps 0 and 6, the first and third beats; the snare and organ answer on 3 and 9.
    theme.parts = {
        Placed(Part(Instrument::MARIMBA, PartMode::MELODY, 12, melody, 1, 0.75f), 0.1f, 0.25f, 0.3f),
        Placed(Part(Instrument::ORGAN, PartMode::CHORD, 12, ". . . x - . . . . x - .", 0, 0.3f), -0.3f, 0.0f, 0.25f,
               0.8f),
        Placed(Part(Instrument::WARM_PAD, PartMode::CHORD, 12, "x - - - - - - - - - - -", 0, 0.25f), 0.0f, 0.0f, 0.4f),
        Placed(Part(Instrument::PLUCK_BASS, PartMode::CHORD, 12, "0 - 2 4 - 2 0 - 2 4 - 3", -1, 0.5f), 0.0f, 0.0f, 0.0f,
               0.85f),
        Part(Instrument::KICK, PartMode::DRUM, 12, "x . . . . . x . . . . .", 0, 0.55f),
        Placed(Part(Instrument::SNARE, PartMode::DRUM, 12, ". . . x . . . . . x . o", 0, 0.35f), 0.0f, 0.0f, 0.2f),
        Placed(Part(Instrument::HAT, PartMode::DRUM, 12, "x . o x . o x . o x . o", 0, 0.22f), 0.3f, 0.0f, 0.0f),
    };
    return theme;
}

}  // namespace engine::synth
