#include "engine/audio/MusicRenderer.h"

#include "engine/audio/Echo.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/SynthMath.h"
#include "engine/audio/SynthNoise.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace engine::synth {

namespace {

// Past the last note's end: the echo and room dying away, the last part faded out so the
// faint remainder that is cut never makes a step.
constexpr double TAIL_SECONDS = 3.0;
constexpr double MUSIC_END_FADE_SECONDS = 0.5;
constexpr float ECHO_FEEDBACK = 0.35f;
constexpr float ECHO_RETURN = 0.5f;
constexpr float ECHO_TO_ROOM = 0.3f;
constexpr float HUMANIZE = 0.08f;
// The mix is built a block at a time so every bus stays in cache.
constexpr std::size_t BLOCK = 1024;

std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE)); }

struct PlacedNote {
    std::size_t start = 0;
    const std::vector<float>* sound = nullptr;
    float gain = 1.0f;
};

// One part ready to mix: its notes, each pointing at a sound rendered once and shared by
// every repeat of the same pitch, length and touch.
struct PartVoice {
    std::map<std::tuple<float, std::size_t, float>, std::vector<float>> sounds;
    std::vector<PlacedNote> notes;  // by start
    std::size_t nextNote = 0;
    std::vector<std::size_t> sounding;
    float toLeft = 0.0f;
    float toRight = 0.0f;
    float toEcho = 0.0f;
    float toRoom = 0.0f;
};

PartVoice PreparePart(const MusicPart& part, const ScoredPart& score, std::uint32_t seed) {
    PartVoice voice;
    float panLeft = 0.0f;
    float panRight = 0.0f;
    PanGains(part.pan, panLeft, panRight);
    voice.toLeft = part.gain * panLeft;
    voice.toRight = part.gain * panRight;
    voice.toEcho = part.gain * part.echo;
    voice.toRoom = part.gain * part.reverb;
    SynthNoise humanize(seed);
    for (const NoteEvent& note : score.notes) {
        const std::size_t gateFrames = ToFrames(note.seconds * part.gateScale);
        std::vector<float>& sound = voice.sounds[{note.midi, gateFrames, note.velocity}];
        if (sound.empty()) {
            PlayNote(part.instrument, sound, 0, MidiToHz(note.midi), static_cast<float>(gateFrames) / SAMPLE_RATE,
                     note.velocity, seed + static_cast<std::uint32_t>(voice.sounds.size()));
        }
        voice.notes.push_back(PlacedNote{ToFrames(note.start), &sound, 1.0f - HUMANIZE * humanize.NextUnit()});
    }
    std::stable_sort(voice.notes.begin(), voice.notes.end(),
                     [](const PlacedNote& a, const PlacedNote& b) { return a.start < b.start; });
    return voice;
}

// destination += source * gain over `frames` samples, in runs of eight the compiler turns
// into vector instructions at -O2.
void AddRun(float* __restrict destination, const float* __restrict source, std::size_t frames, float gain) {
    constexpr std::size_t RUN = 8;
    std::size_t i = 0;
    for (; i + RUN <= frames; i += RUN) {
        for (std::size_t k = 0; k < RUN; ++k) {
            destination[i + k] += source[i + k] * gain;
        }
    }
    for (; i < frames; ++i) {
        destination[i] += source[i] * gain;
    }
}

// Writes the part's notes sounding in [blockStart, blockStart + BLOCK) to `out`; false
// (and `out` untouched) when none is.
bool RenderBlock(PartVoice& voice, std::size_t blockStart, float* out) {
    const std::size_t blockEnd = blockStart + BLOCK;
    while (voice.nextNote < voice.notes.size() && voice.notes[voice.nextNote].start < blockEnd) {
        voice.sounding.push_back(voice.nextNote++);
    }
    if (voice.sounding.empty()) {
        return false;
    }
    std::fill(out, out + BLOCK, 0.0f);
    for (std::size_t k = 0; k < voice.sounding.size();) {
        const PlacedNote& note = voice.notes[voice.sounding[k]];
        const std::size_t noteEnd = note.start + note.sound->size();
        const std::size_t from = std::max(note.start, blockStart);
        const std::size_t to = std::min(noteEnd, blockEnd);
        AddRun(out + (from - blockStart), note.sound->data() + (from - note.start), to - from, note.gain);
        if (noteEnd <= blockEnd) {
            voice.sounding[k] = voice.sounding.back();
            voice.sounding.pop_back();
        } else {
            ++k;
        }
    }
    return true;
}

// Whole blocks with unaliased buffers: GCC vectorizes these at -O2.
void AddScaled(float* __restrict destination, const float* __restrict source, float gain) {
    if (gain == 0.0f) {
        return;
    }
    for (std::size_t i = 0; i < BLOCK; ++i) {
        destination[i] += source[i] * gain;
    }
}

void AddPair(float* __restrict destination, const float* __restrict first, const float* __restrict second) {
    for (std::size_t i = 0; i < BLOCK; ++i) {
        destination[i] += first[i] + second[i];
    }
}

// Levels the mix to the theme's loudness, measured as the effects are, so the two can be set
// against each other.
void Master(const MusicTheme& theme, std::vector<float>& left, std::vector<float>& right) {
    const double measured = ReadLevels(left, right).loudness;
    const float gain = measured > SILENCE_DB ? static_cast<float>(std::pow(10.0, (theme.loudness - measured) / 20.0)) : 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] = SoftClip(left[i] * gain);
        right[i] = SoftClip(right[i] * gain);
    }
}

}  // namespace

AudioClip RenderTheme(const MusicTheme& theme) {
    if (!(theme.bpm > 0.0f) || theme.bars <= 0 || theme.beatsPerBar <= 0) {
        spdlog::error("Music {}: tempo, bars and beats per bar must be positive; it stays silent", theme.name);
        return AudioClip(theme.name, {});
    }
    std::vector<PartVoice> voices;
    std::size_t lastEnd = 0;
    for (std::size_t p = 0; p < theme.parts.size(); ++p) {
        const ScoredPart score = ScorePart(theme, theme.parts[p]);
        for (const std::string& error : score.errors) {
            spdlog::warn("Music {}", error);
        }
        voices.push_back(PreparePart(theme.parts[p], score, static_cast<std::uint32_t>(0xC0FFEEu + 7919u * p)));
        for (const PlacedNote& note : voices.back().notes) {
            lastEnd = std::max(lastEnd, note.start + note.sound->size());
        }
    }
    const std::size_t loopFrames = ToFrames(LoopSeconds(theme));
    // Whole blocks: the last one just carries a little more silent tail.
    const std::size_t totalFrames = (std::max(loopFrames, lastEnd + ToFrames(TAIL_SECONDS)) + BLOCK - 1) / BLOCK * BLOCK;
    const std::size_t fadeStart = totalFrames - ToFrames(MUSIC_END_FADE_SECONDS);
    const auto fadeFrames = static_cast<float>(totalFrames - fadeStart);

    // Echo repeats land on the beat grid: a dotted eighth on the left, a quarter on the right.
    const float beat = 60.0f / theme.bpm;
    Echo leftEcho(beat * 0.75f, ECHO_FEEDBACK, 3500.0f);
    Echo rightEcho(beat, ECHO_FEEDBACK, 3000.0f);
    Reverb room(0.55f, 0.45f);

    std::vector<float> left(loopFrames, 0.0f);
    std::vector<float> right(loopFrames, 0.0f);
    std::array<float, BLOCK> part{};
    std::array<float, BLOCK> dryLeft{};
    std::array<float, BLOCK> dryRight{};
    std::array<float, BLOCK> echoSend{};
    std::array<float, BLOCK> roomSend{};
    std::array<float, BLOCK> wetLeft{};
    std::array<float, BLOCK> wetRight{};
    for (std::size_t blockStart = 0; blockStart < totalFrames; blockStart += BLOCK) {
        dryLeft.fill(0.0f);
        dryRight.fill(0.0f);
        echoSend.fill(0.0f);
        roomSend.fill(0.0f);
        for (PartVoice& voice : voices) {
            if (RenderBlock(voice, blockStart, part.data())) {
                AddScaled(dryLeft.data(), part.data(), voice.toLeft);
                AddScaled(dryRight.data(), part.data(), voice.toRight);
                AddScaled(echoSend.data(), part.data(), voice.toEcho);
                AddScaled(roomSend.data(), part.data(), voice.toRoom);
            }
        }
        for (std::size_t i = 0; i < BLOCK; ++i) {
            const float echoLeft = leftEcho.Process(echoSend[i]) * ECHO_RETURN;
            const float echoRight = rightEcho.Process(echoSend[i]) * ECHO_RETURN;
            dryLeft[i] += echoLeft;
            dryRight[i] += echoRight;
            roomSend[i] += ECHO_TO_ROOM * (echoLeft + echoRight);
        }
        room.Process(roomSend.data(), wetLeft.data(), wetRight.data(), BLOCK);
        if (blockStart + BLOCK > fadeStart) {
            for (std::size_t i = 0; i < BLOCK; ++i) {
                const std::size_t frame = blockStart + i;
                const float gain = frame < fadeStart ? 1.0f : static_cast<float>(totalFrames - frame) / fadeFrames;
                dryLeft[i] *= gain;
                dryRight[i] *= gain;
                wetLeft[i] *= gain;
                wetRight[i] *= gain;
            }
        }
        // Whatever rings past the loop's end lands back on its start.
        const std::size_t at = blockStart % loopFrames;
        if (at + BLOCK <= loopFrames) {
            AddPair(left.data() + at, dryLeft.data(), wetLeft.data());
            AddPair(right.data() + at, dryRight.data(), wetRight.data());
        } else {
            for (std::size_t i = 0; i < BLOCK; ++i) {
                left[(at + i) % loopFrames] += dryLeft[i] + wetLeft[i];
                right[(at + i) % loopFrames] += dryRight[i] + wetRight[i];
            }
        }
    }
    Master(theme, left, right);
    return AudioClip::FromFloat(theme.name, left, right);
}

}  // namespace engine::synth
