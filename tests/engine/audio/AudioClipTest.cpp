/*
 * Checks how AudioClip turns float channels into interleaved 16-bit stereo, how it counts frames
 * and how it saves a WAV file. The file tests work in a temporary directory of their own, read the
 * written bytes back and compare header fields and samples one by one. They also make the write
 * fail in two ways and check what is left on disk.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <unistd.h>

namespace engine {
namespace {

// The process id keeps test runs in parallel apart, and removing the directory first clears what
// an aborted run with the same id may have left. Callers remove it when done.
std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("chainburst_audio_" + std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Assembles the lowest byte first. The cast through unsigned char stops bytes from 0x80 up being
// sign-extended over the higher bits. The caller must keep at + size within the data and size at 4
// or less.
std::uint32_t ReadLittle(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

TEST(AudioClipTest, FromFloatRoundsClampsAndSilencesNan) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> left = {-2.0f, -1.0f, 0.0f, 0.5f, 1.0f, 2.0f, nan};
    const std::vector<float> right = {0.25f, -0.25f, 1e-6f, -0.5f, 0.0f, -3.0f, 0.0f};
    const AudioClip clip = AudioClip::FromFloat("test", left, right);
    // Left and right alternate. Full scale is 32767 on both sides, so -2 clamps to -32767; 0.5
    // gives 16383.5 and rounds to 16384; NaN becomes 0.
    const std::vector<std::int16_t> expected = {-32767, 8192, -32767, -8192, 0, 0, 16384, -16384, 32767, 0, 32767, -32767, 0, 0};
    ASSERT_EQ(clip.Frames(), left.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), clip.Samples().begin()));
    EXPECT_EQ(clip.Name(), "test");
}

TEST(AudioClipTest, LengthFollowsFramesAndDropsAHalfFrame) {
    // Two samples make a frame, so the extra one has no partner and is dropped.
    const AudioClip second("one second", std::vector<std::int16_t>(2 * AudioClip::SAMPLE_RATE + 1, 7));
    EXPECT_EQ(second.Frames(), static_cast<std::size_t>(AudioClip::SAMPLE_RATE));
    EXPECT_FLOAT_EQ(second.Seconds(), 1.0f);
    // The shorter channel sets the length: 10 and 4 samples give 4 frames.
    const AudioClip shorter = AudioClip::FromFloat("short", std::vector<float>(10, 0.1f), std::vector<float>(4, 0.1f));
    EXPECT_EQ(shorter.Frames(), 4u);
    EXPECT_TRUE(AudioClip("empty", {}).IsEmpty());
}

TEST(AudioClipTest, WriteWavProducesAPlayableFileWithTheSamples) {
    const auto dir = TempDir("wav");
    // Three stereo frames, 12 bytes of data, including both ends of the 16-bit range.
    const AudioClip clip("beep", {1, -1, 300, -300, 32767, -32768});
    const auto path = dir / "beep.wav";
    ASSERT_TRUE(clip.WriteWav(path));

    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 56 bytes in the file give 48.
    EXPECT_EQ(ReadLittle(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittle(bytes, 20, 2), 1u);       // PCM
    EXPECT_EQ(ReadLittle(bytes, 22, 2), 2u);       // stereo
    EXPECT_EQ(ReadLittle(bytes, 24, 4), 44100u);
    // Bytes per second: 44100 frames of two 2-byte samples.
    EXPECT_EQ(ReadLittle(bytes, 28, 4), 44100u * 4u);
    EXPECT_EQ(ReadLittle(bytes, 32, 2), 4u);
    EXPECT_EQ(ReadLittle(bytes, 34, 2), 16u);
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(ReadLittle(bytes, 40, 4), 12u);
    for (std::size_t i = 0; i < clip.Samples().size(); ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(ReadLittle(bytes, 44 + 2 * i, 2)), clip.Samples()[i]);
    }
    std::filesystem::remove_all(dir);
}

TEST(AudioClipTest, WriteWavFailureReportsAndLeavesNothingBehind) {
    const auto dir = TempDir("wavfail");
    const AudioClip clip("beep", {1, 2});
    // The parent directory does not exist, so the file cannot be created.
    EXPECT_FALSE(clip.WriteWav(dir / "missing" / "beep.wav"));

    // A directory in the way: the rename fails, the directory survives, no partial file stays.
    const auto occupied = dir / "taken.wav";
    std::filesystem::create_directory(occupied);
    // Shows later that the directory kept its contents, not just its name.
    std::ofstream(occupied / "keep.txt") << "keep";
    EXPECT_FALSE(clip.WriteWav(occupied));
    EXPECT_TRUE(std::filesystem::exists(occupied / "keep.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.wav.partial"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
