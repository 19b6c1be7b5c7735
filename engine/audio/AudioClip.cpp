/*
 * Holds sound as interleaved 16-bit samples and saves it as a WAV file. FromFloat converts two
 * float channels and passes them through the constructor, which trims to whole frames. WriteWav
 * builds the file in memory, writes it beside the target and renames it into place, so a write
 * that fails midway does not touch an existing target.
 */
#include "engine/audio/AudioClip.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Branch-free so the conversion loop vectorizes; NaN (x != x) becomes silence.
std::int16_t ToPcm(float value) {
    const float clean = value == value ? value : 0.0f;
    const float scaled = std::min(std::max(clean, -1.0f), 1.0f) * 32767.0f;
    // The cast cuts toward zero, so half a step is added away from zero to round: 0.5 scales to
    // 16383.5 and becomes 16384. Full scale is symmetric, -32767 to 32767.
    return static_cast<std::int16_t>(static_cast<int>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f)));
}

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first: 0x1234 in two bytes gives 0x34, then 0x12.
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> interleaved)
    : name(std::move(name)), samples(std::move(interleaved)) {
    // Drops an unfinished last frame, so later code can count on complete ones.
    samples.resize(samples.size() - samples.size() % CHANNELS);
}

AudioClip AudioClip::FromFloat(std::string name, std::span<const float> left, std::span<const float> right) {
    // The shorter channel sets the length; the surplus of the longer one is dropped.
    const std::size_t frames = std::min(left.size(), right.size());
    std::vector<std::int16_t> pcm(frames * CHANNELS);
    for (std::size_t i = 0; i < frames; ++i) {
        pcm[2 * i] = ToPcm(left[i]);
        pcm[2 * i + 1] = ToPcm(right[i]);
    }
    return AudioClip(std::move(name), std::move(pcm));
}

bool AudioClip::WriteWav(const std::filesystem::path& path) const {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    auto putTag = [&bytes](const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); };
    putTag("RIFF");
    // This size leaves out the 8 bytes of the tag and the size itself: 44 header bytes less 8 is
    // 36.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    putTag("WAVE");
    putTag("fmt ");
    PutLittleEndian(bytes, 16, 4);                                   // fmt chunk size
    PutLittleEndian(bytes, 1, 2);                                    // PCM
    PutLittleEndian(bytes, CHANNELS, 2);
    PutLittleEndian(bytes, SAMPLE_RATE, 4);
    PutLittleEndian(bytes, SAMPLE_RATE * CHANNELS * 2, 4);           // bytes per second
    PutLittleEndian(bytes, CHANNELS * 2, 2);                         // bytes per frame
    PutLittleEndian(bytes, 16, 2);                                   // bits per sample
    putTag("data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }

    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // Closing flushes the buffer, so an error that shows up only then, such as a full
            // disk, is caught by the test below.
            out.close();
        }
        if (!out) {
            spdlog::error("Cannot write sound '{}' to {}: {}", name, path.string(), std::strerror(errno));
            std::error_code ignored;
            // The error_code overload does not throw for a file system error, so a failed clean-up
            // still ends in the plain false result.
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        spdlog::error("Cannot write sound '{}' to {}: {}", name, path.string(), error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace engine
