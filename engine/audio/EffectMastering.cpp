/*
 * Turns a dry mono effect into a stereo clip: both sides start as copies, reverb is mixed in and
 * its tail trimmed, then one gain scales both sides alike. Levels are read after the trimming, so
 * the loudness target applies to the sound as it is finally heard.
 */
#include "engine/audio/EffectMastering.h"

#include "engine/audio/Loudness.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/SynthMath.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr float ROOM_TAIL_SECONDS = 0.6f;
constexpr float CUT_TAIL_FADE_SECONDS = 0.02f;
// A reverb tail below this share of the peak (-54 dB) is cut, then faded, rather than kept.
constexpr float TAIL_FLOOR = 2e-3f;

// Indexes right by the size of left, so right must be at least as long.
float Peak(const std::vector<float>& left, const std::vector<float>& right) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    }
    return peak;
}

}  // namespace

AudioClip MasterEffect(std::string name, const std::vector<float>& dry, double loudness, float room) {
    std::vector<float> left = dry;
    std::vector<float> right = dry;
    if (room > 0.0f && !dry.empty()) {
        const std::size_t frames = dry.size() + static_cast<std::size_t>(ROOM_TAIL_SECONDS * SAMPLE_RATE);
        std::vector<float> input = dry;
        // The added zeros give the reverb silence to ring out into.
        input.resize(frames, 0.0f);
        std::vector<float> wetLeft(frames);
        std::vector<float> wetRight(frames);
        Reverb(0.35f, 0.5f).Process(input.data(), wetLeft.data(), wetRight.data(), frames);
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
        for (std::size_t i = 0; i < frames; ++i) {
            left[i] += room * wetLeft[i];
            right[i] += room * wetRight[i];
        }
        // The floor follows the mix's own peak: a peak of 0.5 gives 0.001. Trimming stops at the
        // dry length, so the effect itself is never shortened.
        const float floor = Peak(left, right) * TAIL_FLOOR;
        std::size_t end = frames;
        while (end > dry.size() && std::fabs(left[end - 1]) < floor && std::fabs(right[end - 1]) < floor) {
            --end;
        }
        left.resize(end);
        right.resize(end);
        const auto fade = std::min(end, static_cast<std::size_t>(CUT_TAIL_FADE_SECONDS * SAMPLE_RATE));
        // Walks backwards from the end, so the very last sample is multiplied by 0 and the gain
        // climbs towards 1 further in.
        for (std::size_t i = 0; i < fade; ++i) {
            const float gain = static_cast<float>(i) / static_cast<float>(fade);
            left[end - 1 - i] *= gain;
            right[end - 1 - i] *= gain;
        }
    }
    const LevelReading reading = ReadLevels(left, right);
    double gainDb = loudness - reading.loudness;
    // A sound at -26 LUFS peaking at -4 dB, asked for -20, would need +6 dB and peak at +2; it
    // gets +3 dB and ends at -23 LUFS.
    if (reading.peakDb + gainDb > EFFECT_PEAK_CEILING_DB) {
        gainDb = EFFECT_PEAK_CEILING_DB - reading.peakDb;
        spdlog::warn("Effect {} reaches only {:.1f} LUFS of its {:.1f} under the peak ceiling", name,
                     reading.loudness + gainDb, loudness);
    }
    // A silent sound would otherwise ask for a huge gain, as its loudness reads SILENCE_DB.
    const float gain = reading.peakDb > SILENCE_DB ? static_cast<float>(std::pow(10.0, gainDb / 20.0)) : 0.0f;
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
    return AudioClip::FromFloat(std::move(name), left, right);
}

}  // namespace engine::synth
