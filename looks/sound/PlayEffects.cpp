#include "looks/sound/PlayEffects.h"

#include "engine/audio/EffectKit.h"
#include "engine/audio/SynthInstruments.h"
#include "engine/audio/SynthNoise.h"
#include "looks/sound/SoundMix.h"

#include <array>

namespace engine::synth {

namespace {

using kit::NoiseBand;
using kit::Struck;
using kit::Thump;
using kit::Tone;
using Mode = StateVariableFilter::Mode;

// A ball leaves the shooter: a soft pop with a puff of air behind it.
std::vector<float> Shoot() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(520.0f, 180.0f, 0.06f, 0.09f, 0.8f));
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 2600.0f, 700.0f, 0.16f, 1.2f, Adsr{0.01f, 0.16f, 0.0f, 0.03f}, 0.16f, 0.5f, 11));
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 5000.0f, 0.0f, 0.0f, 0.7f, Struck(0.03f), 0.03f, 0.15f, 12));
    return out;
}

// A shot ball knocks into the chain: glass on glass over a wooden knock.
std::vector<float> Hit() {
    std::vector<float> out;
    kit::Clack(out, 0.0f, 2350.0f, 0.5f);
    AddTone(out, 0.0f, Thump(260.0f, 140.0f, 0.03f, 0.07f, 0.8f));
    AddTone(out, 0.0f, NoiseBand(Mode::LOW_PASS, 3000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.0005f, 0.01f, 0.0f, 0.005f}, 0.01f, 0.3f, 21));
    return out;
}

// Balls burst: a bright crackle of noise, a low thump and sparks of high chimes.
std::vector<float> Explosion() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(110.0f, 45.0f, 0.12f, 0.25f, 0.9f));
    AddTone(out, 0.0f, NoiseBand(Mode::LOW_PASS, 9000.0f, 600.0f, 0.4f, 0.8f, Adsr{0.002f, 0.45f, 0.0f, 0.05f}, 0.45f, 0.8f, 31));
    constexpr std::array<float, 5> SPARKS = {2093.0f, 2349.3f, 2637.0f, 3136.0f, 3520.0f};
    SynthNoise noise(32);
    for (int i = 0; i < 7; ++i) {
        const float hz = SPARKS[noise.NextBits() % SPARKS.size()];
        kit::Chime(out, 0.02f + 0.04f * static_cast<float>(i) + 0.02f * noise.NextUnit(), hz, 0.12f, 0.18f);
    }
    return out;
}

// The first burst after a shot: two bell notes a fifth apart.
std::vector<float> Match() {
    std::vector<float> out;
    kit::Chime(out, 0.0f, 1318.5f, 0.25f, 0.5f);
    kit::Chime(out, 0.07f, 1975.5f, 0.35f, 0.5f);
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 8000.0f, 0.0f, 0.0f, 0.7f, Struck(0.08f), 0.08f, 0.08f, 41));
    return out;
}

// Bombs rain down: a roaring whoosh rising and falling, crackling, over a low rumble.
std::vector<float> FireBall() {
    std::vector<float> out;
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 300.0f, 1800.0f, 0.45f, 1.5f, Adsr{0.2f, 0.3f, 0.6f, 0.15f}, 0.45f, 0.6f, 51));
    AddTone(out, 0.4f, NoiseBand(Mode::BAND_PASS, 1800.0f, 400.0f, 0.55f, 1.5f, Adsr{0.1f, 0.3f, 0.5f, 0.2f}, 0.4f, 0.6f, 52));
    ToneSpec rumble = Tone(Waveform::SAW, 55.0f, 0.0f, 0.0f, Adsr{0.1f, 0.6f, 0.0f, 0.2f}, 0.7f, 0.4f);
    rumble.filtered = true;
    rumble.cutoff = 200.0f;
    AddTone(out, 0.0f, rumble);
    SynthNoise noise(53);
    for (int i = 0; i < 40; ++i) {
        const float at = 0.05f + 0.8f * noise.NextUnit();
        const float gain = 0.1f + 0.2f * noise.NextUnit();
        AddTone(out, at, NoiseBand(Mode::HIGH_PASS, 3000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.0005f, 0.004f, 0.0f, 0.003f}, 0.004f,
                                   gain, 54 + static_cast<std::uint32_t>(i)));
    }
    return out;
}

// The chain runs backward: a warbling tone winding down, like a tape rewinding.
std::vector<float> MoveBack() {
    std::vector<float> out;
    ToneSpec rewind = Tone(Waveform::SQUARE, 640.0f, 220.0f, 0.5f, Adsr{0.01f, 0.1f, 0.8f, 0.08f}, 0.5f, 0.45f);
    rewind.vibratoHz = 14.0f;
    rewind.vibratoSemitones = 1.0f;
    rewind.filtered = true;
    rewind.cutoff = 2200.0f;
    rewind.endCutoff = 800.0f;
    rewind.cutoffSeconds = 0.5f;
    AddTone(out, 0.0f, rewind);
    ToneSpec under = Tone(Waveform::SINE, 320.0f, 110.0f, 0.5f, Adsr{0.01f, 0.1f, 0.8f, 0.08f}, 0.5f, 0.3f);
    under.vibratoHz = 14.0f;
    under.vibratoSemitones = 1.0f;
    AddTone(out, 0.0f, under);
    return out;
}

// The chain stops: a glassy ring, a frosty shimmer and a tone slowing down.
std::vector<float> Pause() {
    std::vector<float> out;
    AddPartials(out, 0, 1760.0f, {{1.0f, 1.0f, 0.5f}, {2.01f, 0.3f, 0.3f}, {3.98f, 0.15f, 0.2f}}, 0.6f, 0.15f, 0.35f);
    kit::Chime(out, 0.05f, 2637.0f, 0.35f, 0.25f);
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 6000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.05f, 0.5f, 0.0f, 0.2f}, 0.5f, 0.12f, 71));
    AddTone(out, 0.0f, Tone(Waveform::SINE, 440.0f, 330.0f, 0.4f, Adsr{0.005f, 0.35f, 0.0f, 0.05f}, 0.35f, 0.3f));
    return out;
}

// A ball changes colour: a quick magic arpeggio up, sparkling.
std::vector<float> ChangeColor() {
    std::vector<float> out;
    constexpr std::array<float, 5> NOTES = {1046.5f, 1318.5f, 1568.0f, 2093.0f, 2637.0f};
    for (std::size_t i = 0; i < NOTES.size(); ++i) {
        kit::Chime(out, 0.045f * static_cast<float>(i), NOTES[i], 0.18f, 0.35f);
    }
    AddTone(out, 0.0f, NoiseBand(Mode::HIGH_PASS, 7000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.05f, 0.25f, 0.0f, 0.1f}, 0.25f, 0.1f, 81));
    return out;
}

// The chain nears the hole: two soft two-tone alarm calls.
std::vector<float> Ganchet() {
    std::vector<float> out;
    for (int call = 0; call < 2; ++call) {
        const float at = 0.36f * static_cast<float>(call);
        for (int half = 0; half < 2; ++half) {
            ToneSpec beep = Tone(Waveform::SQUARE, half == 0 ? 740.0f : 554.4f, 0.0f, 0.0f, Adsr{0.008f, 0.05f, 0.7f, 0.03f},
                                 0.12f, 0.3f);
            beep.filtered = true;
            beep.cutoff = 2000.0f;
            AddTone(out, at + 0.16f * static_cast<float>(half), beep);
            beep.waveform = Waveform::TRIANGLE;
            beep.filtered = false;
            beep.gain = 0.4f;
            AddTone(out, at + 0.16f * static_cast<float>(half), beep);
        }
    }
    return out;
}

// Two balls snap together.
std::vector<float> ChapBanh() {
    std::vector<float> out;
    kit::Clack(out, 0.0f, 2200.0f, 0.6f);
    kit::Clack(out, 0.07f, 2600.0f, 0.5f);
    AddTone(out, 0.0f, Thump(300.0f, 180.0f, 0.02f, 0.05f, 0.4f));
    return out;
}

// A new ball rolls out: a small rising bloop.
std::vector<float> BanhRa() {
    std::vector<float> out;
    AddTone(out, 0.0f, Tone(Waveform::SINE, 280.0f, 620.0f, 0.07f, Adsr{0.004f, 0.1f, 0.0f, 0.03f}, 0.1f, 0.8f));
    AddTone(out, 0.0f, Tone(Waveform::TRIANGLE, 560.0f, 1240.0f, 0.07f, Adsr{0.004f, 0.08f, 0.0f, 0.03f}, 0.08f, 0.15f));
    return out;
}

// A light wooden tok.
std::vector<float> TrungCannonLight() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(400.0f, 220.0f, 0.03f, 0.08f, 0.8f));
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 1500.0f, 0.0f, 0.0f, 1.0f, Struck(0.03f), 0.03f, 0.4f, 91));
    return out;
}

// The turret fires: a hollow thoonk and a fizzing fuse.
std::vector<float> Bomtime() {
    std::vector<float> out;
    AddTone(out, 0.0f, Thump(220.0f, 90.0f, 0.1f, 0.18f, 0.9f));
    AddTone(out, 0.0f, NoiseBand(Mode::BAND_PASS, 900.0f, 0.0f, 0.0f, 2.0f, Struck(0.05f), 0.05f, 0.5f, 101));
    AddTone(out, 0.02f, NoiseBand(Mode::HIGH_PASS, 4000.0f, 0.0f, 0.0f, 0.7f, Adsr{0.02f, 0.35f, 0.0f, 0.05f}, 0.35f, 0.18f, 102));
    return out;
}

constexpr EffectRecipe PLAY_RECIPES[] = {
    {"Shoot", Shoot, mix::FREQUENT, 0.1f},
    {"Hit", Hit, mix::FREQUENT, 0.0f},
    {"Explosion", Explosion, mix::EVENTS, 0.25f},
    {"Match", Match, mix::EVENTS, 0.3f},
    {"FireBall", FireBall, mix::EVENTS, 0.2f},
    {"MoveBack", MoveBack, mix::EVENTS, 0.15f},
    {"Pause", Pause, mix::EVENTS, 0.35f},
    {"ChangeColor", ChangeColor, mix::EVENTS, 0.35f},
    {"Ganchet", Ganchet, mix::EVENTS, 0.15f},
    {"chapbanh", ChapBanh, mix::FREQUENT, 0.0f},
    {"banhra", BanhRa, mix::FREQUENT, 0.0f},
    {"trungcannon", TrungCannonLight, mix::FREQUENT, 0.05f},
    {"Bomtime", Bomtime, mix::EVENTS, 0.15f},
};

}  // namespace

std::span<const EffectRecipe> PlayEffects() { return PLAY_RECIPES; }

}  // namespace engine::synth
