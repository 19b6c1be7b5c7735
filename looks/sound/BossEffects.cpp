/*
 * Builds the sounds for bosses, movers and the cannon from code. Each builder starts with an empty
 * buffer, lays tones, noise bands and struck partials over one another at chosen start times, and
 * returns the samples. The builders share no state, so one can be changed without touching the
 * rest. The table near the end ties each builder to a name and a mix level, and the accessor hands
 * it out as a span.
 */
#include "looks/sound/BossEffects.h"

#include "engine/audio/EffectKit.h"
#include "engine/audio/SynthInstruments.h"
#include "looks/sound/SoundMix.h"

namespace engine::synth {

namespace {

using kit::NoiseBand;
using kit::Struck;
using kit::Thump;
using kit::Tone;
using Mode = StateVariableFilter::Mode;

// A boss takes a hit: a meaty thump with a metal clang.
std::vector<float> TrungBoss() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(160.0f, 60.0f, 0.06f, 0.15f, 0.9f));
    // The multipliers are not whole numbers, which makes this ring as metal rather than as a
    // pitched note: 420 Hz brings partials near 1012, 1651 and 2352 Hz with it.
    AddPartials(out, 0, 420.0f, {{1.0f, 0.6f, 0.18f}, {2.41f, 0.5f, 0.12f}, {3.93f, 0.35f, 0.08f}, {5.6f, 0.2f, 0.05f}},
                0.25f, 0.05f, 0.5f);
    AddTone(out, 0.0f, NoiseBand(Mode::LOW_PASS, 4000.0f, 0.0f, 0.0f, 0.7f, Struck(0.04f), 0.04f, 0.3f, 201));
    return out;
}

// A boss or mover fires: a cannon boom.
std::vector<float> TrungCannon() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(140.0f, 38.0f, 0.18f, 0.35f, 1.0f));
    AddTone(out, 0.0f, NoiseBand(Mode::LOW_PASS, 2500.0f, 300.0f, 0.3f, 0.7f, Struck(0.3f), 0.3f, 0.7f, 211));
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 3000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.0005f, 0.004f, 0.0f, 0.003f}, 0.004f,
                                 0.3f, 212));
    return out;
}

// The cannon is hit: a falling, beating electric zap.
std::vector<float> CannonXuatHien() {
    std::vector<float> out;
    // Two copies 4.8 percent apart beat against each other: 900 against 943.2 Hz at first, 150
    // against 157.2 at the end, so the beating slows. The exact test for 1.0f works because the
    // list's literal arrives unchanged; alter that entry and both copies get the quieter gain.
    for (const float detune : {1.0f, 1.048f}) {
        ToneSpec zap = Tone(Waveform::SQUARE, 900.0f * detune, 150.0f * detune, 0.3f, Struck(0.3f), 0.3f,
                            detune == 1.0f ? 0.5f : 0.3f);
        zap.pulseWidth = 0.3f;
        zap.filtered = true;
        zap.cutoff = 3000.0f;
        AddTone(out, 0.0f, zap);
    }
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 2000.0f, 0.0f, 0.0f, 1.0f, Struck(0.05f), 0.05f, 0.3f, 221));
    return out;
}

// A boss is hit, or a mover fires: a short thwack.
std::vector<float> TrungBoss2() {
    std::vector<float> out;
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 1200.0f, 500.0f, 0.1f, 1.4f, Struck(0.12f), 0.12f, 0.8f, 231));
    AddTone(out, 0.0f, Thump(240.0f, 110.0f, 0.05f, 0.12f, 0.7f));
    return out;
}

// A boss arrives: a dark chord swelling open, crowned by a gong.
std::vector<float> Boss2XuatHien() {
    std::vector<float> out;
    // D, D, F and A make a D minor chord. The filter opens over the same 0.9 s the notes are held,
    // so the chord brightens as it grows.
    for (const float hz : {73.4f, 146.8f, 174.6f, 220.0f}) {
        ToneSpec swell = Tone(Waveform::SAW, hz, 0.0f, 0.0f, Adsr{0.5f, 0.3f, 0.7f, 0.35f}, 0.9f, 0.25f);
        swell.filtered = true;
        swell.cutoff = 200.0f;
        swell.endCutoff = 2400.0f;
        swell.cutoffSeconds = 0.9f;
        AddTone(out, 0.0f, swell);
    }
    // The start is a sample index here, not seconds as in AddTone: 0.85 s at 44100 samples a
    // second is 37485, just before the chord lets go at 0.9 s.
    AddPartials(out, static_cast<std::size_t>(0.85f * 44100.0f), 110.0f,
                {{1.0f, 0.8f, 0.8f}, {1.48f, 0.5f, 0.6f}, {2.1f, 0.4f, 0.5f}, {2.9f, 0.3f, 0.3f}, {4.2f, 0.2f, 0.2f}},
                0.45f, 0.3f, 0.8f);
    return out;
}

// The transforming boss is hit: an impact that wobbles out of shape.
std::vector<float> TrungBossBienHinh() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(150.0f, 60.0f, 0.06f, 0.13f, 0.7f));
    ToneSpec morph = Tone(Waveform::SINE, 600.0f, 300.0f, 0.3f, Adsr{0.002f, 0.3f, 0.0f, 0.05f}, 0.3f, 0.4f);
    morph.vibratoHz = 25.0f;
    morph.vibratoSemitones = 3.0f;
    AddTone(out, 0.0f, morph);
    AddTone(out, 0.0f, NoiseBand(Mode::LOW_PASS, 3000.0f, 0.0f, 0.0f, 0.7f, Struck(0.04f), 0.04f, 0.25f, 241));
    return out;
}

// The transforming boss fires: a resonant laser pew.
std::vector<float> BossBienHinhBan() {
    std::vector<float> out;
    ToneSpec laser = Tone(Waveform::SQUARE, 1900.0f, 260.0f, 0.25f, Adsr{0.002f, 0.28f, 0.0f, 0.04f}, 0.28f, 0.5f);
    laser.pulseWidth = 0.25f;
    laser.filtered = true;
    laser.cutoff = 5000.0f;
    // The filter falls over the same 0.25 s as the pitch and stays about 2.6 to 3.1 times above
    // it, so retiming one sweep means retiming the other, and the sine below.
    laser.endCutoff = 800.0f;
    laser.cutoffSeconds = 0.25f;
    laser.resonance = 3.0f;
    AddTone(out, 0.0f, laser);
    AddTone(out, 0.0f, Tone(Waveform::SINE, 1900.0f, 260.0f, 0.25f, Adsr{0.002f, 0.28f, 0.0f, 0.04f}, 0.28f, 0.3f));
    return out;
}

// The big boss fires: a deep drum boom.
std::vector<float> BossTrum() {
    std::vector<float> out;
    AddTone(out, 0.0f, Tone(Waveform::SINE, 95.0f, 55.0f, 0.25f, Adsr{0.002f, 0.45f, 0.0f, 0.08f}, 0.45f, 1.0f));
    // Starts and ends at twice the frequencies above, so it stays an octave over the drum.
    AddTone(out, 0.0f, Tone(Waveform::SINE, 190.0f, 110.0f, 0.25f, Adsr{0.002f, 0.3f, 0.0f, 0.08f}, 0.3f, 0.3f));
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 300.0f, 0.0f, 0.0f, 0.8f, Struck(0.15f), 0.15f, 0.4f, 251));
    return out;
}

// A boss dies: a long blast, a falling wail, and aftershocks.
std::vector<float> BossDie() {
    std::vector<float> out;
    AddTone(out, 0.0f, Tone(Waveform::SINE, 80.0f, 30.0f, 1.0f, Adsr{0.002f, 1.2f, 0.0f, 0.2f}, 1.2f, 0.9f));
    AddTone(out, 0.0f, NoiseBand(Mode::LOW_PASS, 6000.0f, 200.0f, 1.2f, 0.8f, Adsr{0.002f, 1.3f, 0.0f, 0.2f}, 1.3f, 0.8f, 261));
    ToneSpec wail = Tone(Waveform::SQUARE, 880.0f, 110.0f, 1.0f, Adsr{0.01f, 0.9f, 0.0f, 0.2f}, 0.9f, 0.3f);
    wail.filtered = true;
    wail.cutoff = 2000.0f;
    wail.vibratoHz = 9.0f;
    wail.vibratoSemitones = 0.5f;
    AddTone(out, 0.0f, wail);
    const float aftershocks[3] = {0.25f, 0.5f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        // Gives 0.5, 0.38 and 0.26, so each aftershock is weaker than the last.
        const float gain = 0.5f - 0.12f * static_cast<float>(i);
        AddTone(out, aftershocks[i], Thump(120.0f, 45.0f, 0.1f, 0.25f, gain));
        AddTone(out, aftershocks[i], NoiseBand(Mode::LOW_PASS, 5000.0f, 500.0f, 0.25f, 0.8f, Struck(0.3f), 0.3f, gain,
                                               262 + static_cast<std::uint32_t>(i)));
    }
    return out;
}

// Keep the case of the names: "Trungcannon" differs only by its capital from "trungcannon", the
// light tok among the play effects.
constexpr EffectRecipe BOSS_RECIPES[] = {
    {"Trungboss", TrungBoss, mix::BOSS, 0.2f},
    {"Trungcannon", TrungCannon, mix::BOSS, 0.25f},
    {"cannonxuathien", CannonXuatHien, mix::BOSS, 0.15f},
    {"trungboss2", TrungBoss2, mix::FREQUENT, 0.15f},
    {"boss2xuathien", Boss2XuatHien, mix::BOSS, 0.4f},
    {"trungbossbienhinh", TrungBossBienHinh, mix::FREQUENT, 0.2f},
    {"bossbienhinhban", BossBienHinhBan, mix::BOSS, 0.2f},
    {"bosstrum", BossTrum, mix::BOSS, 0.3f},
    {"bossdie", BossDie, mix::BOSS, 0.35f},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const EffectRecipe> BossEffects() { return BOSS_RECIPES; }

}  // namespace engine::synth
