#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A named sound held as 16-bit PCM, 44100 frames per second, two interleaved channels
// (left, right). This is the device format SdlMixerBackend opens, so clips play without
// conversion.
class AudioClip {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    // An odd trailing sample (half a frame) is dropped.
    AudioClip(std::string name, std::vector<std::int16_t> interleaved);

    // Converts float samples in -1..1 (values beyond are clamped). The channels must have
    // the same length; the longer one is cut to the shorter.
    static AudioClip FromFloat(std::string name, std::span<const float> left, std::span<const float> right);

    const std::string& Name() const { return name; }
    std::size_t Frames() const { return samples.size() / CHANNELS; }
    float Seconds() const { return static_cast<float>(Frames()) / SAMPLE_RATE; }
    bool IsEmpty() const { return samples.empty(); }
    std::span<const std::int16_t> Samples() const { return samples; }

    // Writes a 16-bit stereo WAV file. The file appears complete or not at all: it is
    // written beside the target and renamed into place. Returns false (and logs why) on
    // failure, leaving any existing file untouched.
    bool WriteWav(const std::filesystem::path& path) const;

private:
    std::string name;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
