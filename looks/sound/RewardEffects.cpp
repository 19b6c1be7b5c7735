/*
 * Builds the reward, countdown and button sounds in code and lists them as recipes. Each generator
 * starts with an empty sample buffer, mixes layers into it at start times in seconds and returns
 * it. Nothing is shared between generators, so they can run in any order. The gains here set the
 * balance between the layers of one sound; the loudness it is mastered to comes from its row in
 * the recipe table.
 */
#include "looks/sound/RewardEffects.h"

#include "engine/audio/EffectKit.h"
#include "engine/audio/SynthInstruments.h"
#include "engine/audio/SynthMath.h"
#include "looks/sound/SoundMix.h"

#include <array>

namespace engine::synth {

namespace {

using kit::NoiseBand;
using kit::Struck;
using kit::Thump;
using kit::Tone;
using Mode = StateVariableFilter::Mode;

// Turns seconds into a sample index, dropping the fraction. PlayNote takes its start as such an
// index, while AddTone and kit::Chime take seconds.
std::size_t At(float seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }

// A saw whose low-pass cutoff falls from 3500 to 1500 over 0.3 s, so the note starts bright and
// mellows. The 0.11 s arpeggio notes close their gate before that sweep ends; the 0.8 s chord
// notes hear all of it.
ToneSpec Brass(float hz, float gate, float gain) {
    ToneSpec tone = Tone(Waveform::SAW, hz, 0.0f, 0.0f, Adsr{0.015f, 0.2f, 0.7f, 0.15f}, gate, gain);
    tone.filtered = true;
    tone.cutoff = 3500.0f;
    tone.endCutoff = 1500.0f;
    tone.cutoffSeconds = 0.3f;
    tone.resonance = 1.0f;
    return tone;
}

// The level is won: a brass arpeggio climbing to a held chord, with sparkles on top.
std::vector<float> Win() {
    std::vector<float> out;
    constexpr std::array<float, 3> ARPEGGIO = {523.25f, 659.25f, 784.0f};
    for (std::size_t i = 0; i < ARPEGGIO.size(); ++i) {
        // Notes start at 0, 0.12 and 0.24 s. The 0.11 s gate is just under that spacing, which
        // keeps them separate.
        AddTone(out, 0.12f * static_cast<float>(i), Brass(ARPEGGIO[i], 0.11f, 0.35f));
    }
    ToneSpec top = Brass(1046.5f, 0.8f, 0.35f);
    top.vibratoHz = 5.0f;
    top.vibratoSemitones = 0.1f;
    // The chord enters at 0.36 s, the next 0.12 s beat after the arpeggio. Its top note is an
    // octave above the first arpeggio note (523.25 * 2 = 1046.5), and only this voice has vibrato.
    AddTone(out, 0.36f, top);
    AddTone(out, 0.36f, Brass(659.25f, 0.8f, 0.2f));
    AddTone(out, 0.36f, Brass(784.0f, 0.8f, 0.2f));
    AddTone(out, 0.36f, Tone(Waveform::SINE, 261.6f, 0.0f, 0.0f, Adsr{0.01f, 0.3f, 0.7f, 0.2f}, 0.8f, 0.3f));
    // The first three are the arpeggio notes two octaves up (523.25 * 4 = 2093) and the last
    // doubles the first, so they stay in the chord. They start from 0.4 to 0.64 s, while the chord
    // is held.
    constexpr std::array<float, 4> SPARKLES = {2093.0f, 2637.0f, 3136.0f, 4186.0f};
    for (std::size_t i = 0; i < SPARKLES.size(); ++i) {
        kit::Chime(out, 0.4f + 0.08f * static_cast<float>(i), SPARKLES[i], 0.25f, 0.15f);
    }
    AddTone(out, 0.36f, NoiseBand(Mode::HIGH_PASS, 6000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.02f, 0.9f, 0.0f, 0.3f}, 0.9f, 0.12f, 301));
    return out;
}

// The level is lost: three tones sliding down and a long, drooping last one.
std::vector<float> Fail() {
    std::vector<float> out;
    constexpr std::array<float, 3> STEPS = {392.0f, 370.0f, 349.2f};
    // Runs one pass past the end of STEPS; that extra pass is the long last note.
    for (std::size_t i = 0; i < STEPS.size() + 1; ++i) {
        const bool last = i == STEPS.size();
        // The test on last must come before the index, because STEPS[i] would be out of range on
        // the final pass. The last note glides a semitone down, from 329.6 to 311.1 Hz, over its
        // whole 0.7 s gate.
        const float hz = last ? 329.6f : STEPS[i];
        const float gate = last ? 0.7f : 0.22f;
        ToneSpec wah = Tone(Waveform::SQUARE, hz, last ? 311.1f : 0.0f, last ? 0.7f : 0.0f, Adsr{0.02f, 0.15f, 0.75f, 0.1f},
                            gate, 0.4f);
        wah.filtered = true;
        wah.cutoff = 2000.0f;
        wah.endCutoff = 500.0f;
        // Tying the sweep to the gate closes the filter once per note, however long the note is.
        wah.cutoffSeconds = gate;
        if (last) {
            wah.vibratoHz = 5.0f;
            wah.vibratoSemitones = 0.3f;
        }
        const float at = 0.28f * static_cast<float>(i);
        AddTone(out, at, wah);
        // Copied after the vibrato is set, so the lower voice wavers together with the upper one.
        // Halving both frequencies keeps it an octave below through the glide (164.8 to 155.55
        // Hz), and an end frequency of 0 stays 0 on the notes without one.
        ToneSpec under = wah;
        under.waveform = Waveform::TRIANGLE;
        under.frequency *= 0.5f;
        under.endFrequency *= 0.5f;
        under.filtered = false;
        under.gain = 0.25f;
        AddTone(out, at, under);
    }
    return out;
}

// The combo chime, c1 lowest to c5 highest, climbing a pentatonic scale.
constexpr std::array<float, 5> COMBO_NOTES = {784.0f, 880.0f, 987.8f, 1174.7f, 1318.5f};

// The step is a template argument because a recipe's make is called without arguments, so each
// step needs a function of its own. STEP must be 0 to 4, the indices of COMBO_NOTES.
template <std::size_t STEP>
std::vector<float> Combo() {
    const float hz = COMBO_NOTES[STEP];
    std::vector<float> out;
    kit::Chime(out, 0.0f, hz, 0.35f, 0.6f);
    // A faint overtone at three times the pitch, 40 ms late: 2352 Hz over the 784 Hz of c1.
    kit::Chime(out, 0.04f, hz * 3.0f, 0.1f, 0.1f);
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 8000.0f, 0.0f, 0.0f, 0.7f, Struck(0.1f), 0.1f, 0.05f, 311));
    return out;
}

// The praise item appears: a grace note and a bright bell chord.
std::vector<float> Booter() {
    std::vector<float> out;
    kit::Chime(out, 0.0f, 784.0f, 0.15f, 0.35f);
    for (const float hz : {1046.5f, 1318.5f, 1568.0f}) {
        kit::Chime(out, 0.09f, hz, 0.5f, 0.3f);
    }
    // The noise starts at 0.05 s with a 0.15 s attack, so it swells until about 0.2 s, after the
    // bells have struck.
    AddTone(out, 0.05f, NoiseBand(Mode::HIGH_PASS, 8000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.15f, 0.3f, 0.0f, 0.1f}, 0.45f, 0.1f, 321));
    return out;
}

// An item drops: a quick slide down landing on a ding.
std::vector<float> Booster() {
    std::vector<float> out;
    AddTone(out, 0.0f, Tone(Waveform::SINE, 1600.0f, 700.0f, 0.15f, Adsr{0.005f, 0.15f, 0.0f, 0.02f}, 0.15f, 0.5f));
    AddTone(out, 0.0f, Tone(Waveform::TRIANGLE, 1600.0f, 700.0f, 0.15f, Adsr{0.005f, 0.15f, 0.0f, 0.02f}, 0.15f, 0.15f));
    // The ding and its thump start at 0.14 s, 10 ms before the slide ends, so no gap opens between
    // them.
    kit::Chime(out, 0.14f, 1046.5f, 0.25f, 0.5f);
    AddTone(out, 0.14f, Thump(200.0f, 120.0f, 0.03f, 0.06f, 0.4f));
    return out;
}

// The countdown hurries: tick, tock.
std::vector<float> Timer() {
    std::vector<float> out;
    PlayNote(Instrument::WOODBLOCK, out, 0, 1250.0f, 0.1f, 1.0f, 1);
    PlayNote(Instrument::WOODBLOCK, out, At(0.5f), 900.0f, 0.1f, 1.0f, 2);
    return out;
}

// A button: a small, soft click.
std::vector<float> Click() {
    std::vector<float> out;
    AddTone(out, 0.0f, Tone(Waveform::SINE, 1800.0f, 1200.0f, 0.01f, Adsr{0.0008f, 0.025f, 0.0f, 0.01f}, 0.025f, 0.6f));
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 4000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.0005f, 0.006f, 0.0f, 0.003f}, 0.006f,
                                 0.15f, 331));
    AddTone(out, 0.0f, Thump(600.0f, 600.0f, 0.0f, 0.02f, 0.25f));
    return out;
}

// Names are matched exactly, case included, so "Click" and "timer" must keep their spelling. c1 to
// c5 map to steps 0 to 4.
constexpr EffectRecipe REWARD_RECIPES[] = {
    {"Win", Win, mix::REWARDS, 0.35f},
    {"Fail", Fail, mix::REWARDS, 0.3f},
    {"c1", Combo<0>, mix::REWARDS, 0.3f},
    {"c2", Combo<1>, mix::REWARDS, 0.3f},
    {"c3", Combo<2>, mix::REWARDS, 0.3f},
    {"c4", Combo<3>, mix::REWARDS, 0.3f},
    {"c5", Combo<4>, mix::REWARDS, 0.3f},
    {"booter", Booter, mix::REWARDS, 0.35f},
    {"booster", Booster, mix::REWARDS, 0.25f},
    {"timer", Timer, mix::EVENTS, 0.05f},
    {"Click", Click, mix::INTERFACE, 0.0f},
};

}  // namespace

// The span only views the table, which is a constant that lives as long as the program, so callers
// may keep it.
std::span<const EffectRecipe> RewardEffects() { return REWARD_RECIPES; }

}  // namespace engine::synth
