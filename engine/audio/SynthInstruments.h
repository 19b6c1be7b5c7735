#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine::synth {

// The synthesizer's instruments, shared by the music and the sound effects.
enum class Instrument {
    WARM_PAD,    // soft detuned triangles, slow swell
    SAW_PAD,     // brighter detuned saws through a low pass
    HARP,        // plucked additive sines
    PLUCK,       // saw with a closing filter, a bright short pluck
    E_PIANO,     // two-operator FM, a soft electric piano
    BELL,        // inharmonic FM bell
    MARIMBA,     // struck bar with fast-fading overtones
    ORGAN,       // three drawbars, short and percussive
    SQUARE_LEAD, // hollow square with vibrato
    FLUTE,       // triangle with breath and vibrato
    SUB_BASS,    // round sine with a little edge, heard on small speakers too
    PLUCK_BASS,  // filtered saw bass
    KICK,
    SNARE,
    CLAP,
    HAT,
    OPEN_HAT,
    SHAKER,
    WOODBLOCK,
};

// One sine partial of a struck or plucked sound: frequency as a multiple of the note's,
// starting amplitude, and the time it takes to fade by 1/e.
struct Partial {
    float ratio = 1.0f;
    float amplitude = 1.0f;
    float decaySeconds = 0.5f;
};

// Adds a struck sound made of decaying partials into `out` (grown to fit): a short attack,
// the partials ringing, and a release `release` seconds long after `gate` seconds.
void AddPartials(std::vector<float>& out, std::size_t start, float frequency, std::initializer_list<Partial> partials,
                 float gate, float release, float gain);

// Adds one note of `instrument` into `out` (grown to fit) from sample `start`: `frequency`
// in Hz (drums ignore it, except the woodblock), held `gate` seconds, `velocity` 0..1 as
// loudness (and brightness where the instrument has it). `seed` varies the noise.
void PlayNote(Instrument instrument, std::vector<float>& out, std::size_t start, float frequency, float gate,
              float velocity, std::uint32_t seed);

}  // namespace engine::synth
