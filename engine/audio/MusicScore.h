#pragma once

#include "engine/audio/SynthInstruments.h"

#include <string>
#include <vector>

namespace engine::synth {

enum class ScaleKind { MAJOR, MINOR };

// How a part's pattern tokens are read:
//   MELODY  scale degrees 1..7 of the theme's key; '+'/'-' before raise/lower an octave,
//           '#'/'b' after raise/lower a semitone ("+3", "5#", "-7").
//   CHORD   tones of the bar's chord: 0 root, 1 third, 2 fifth, 3 seventh (the octave when
//           the chord has none), 4 the octave; '+'/'-' shift octaves; 'x' the whole chord.
//   DRUM    'x' a hit, 'o' a soft hit.
// In every mode '-' holds the previous note one step longer, '.' is a rest and '|' is only
// a visual bar line.
enum class PartMode { MELODY, CHORD, DRUM };

struct MusicPart {
    Instrument instrument = Instrument::PLUCK;
    PartMode mode = PartMode::MELODY;
    int stepsPerBar = 8;
    std::string pattern;    // repeats until the loop is full
    int octave = 0;         // register, in octaves from the theme's root
    float gain = 1.0f;
    float pan = 0.0f;       // -1 left .. 1 right
    float echo = 0.0f;      // send to the tempo-locked echo
    float reverb = 0.0f;    // send to the room
    float gateScale = 1.0f; // held fraction of the written length; below 1 plays detached
};

// A loop of music: its key, tempo and harmony, and the parts played over them.
struct MusicTheme {
    std::string name;
    float bpm = 120.0f;
    int beatsPerBar = 4;
    int bars = 16;
    int root = 60;          // MIDI note of the tonic
    ScaleKind scale = ScaleKind::MAJOR;
    std::string chords;     // one chord per bar, cycled: scale degree 1..7, ":7" adds the seventh
    std::vector<MusicPart> parts;
    float loudness = -31.0f; // LUFS (Loudness.h) of the finished mix's loudest moment
};

struct NoteEvent {
    double start = 0.0;     // seconds from the top of the loop
    float seconds = 0.0f;   // held length
    float midi = 60.0f;
    float velocity = 1.0f;
};

struct ScoredPart {
    std::vector<NoteEvent> notes;
    std::vector<std::string> errors;  // unreadable tokens (played as rests), with their place
};

double LoopSeconds(const MusicTheme& theme);

// Reads one part of the theme into timed notes.
ScoredPart ScorePart(const MusicTheme& theme, const MusicPart& part);

}  // namespace engine::synth
