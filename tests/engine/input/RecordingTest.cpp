#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Recording.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

const char* const GAME = "chainburst-recording 2 level=3 seed=42 screen=540x960\n1 0 0 -\n30 200.5 400 HD\n31 210 410 H\n40 210 410 U\n";

bool IsOneLineUtf8(const std::string& s) {
  for (char c : s)
    if (c == '\n' || c == '\0') return false;
  // Every lead byte is followed by the right number of continuation bytes.
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

TEST(RecordingTest, TheHeaderAndTheStepsComeBackAsWritten) {
  std::string error;
  auto recording = Recording::Parse(GAME, &error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->header.level, "3");
  EXPECT_EQ(recording->header.seed, 42u);
  EXPECT_EQ(recording->header.screen, glm::ivec2(540, 960));
  EXPECT_TRUE(recording->input.FrameAt(30).wentDown);
  EXPECT_EQ(recording->input.FrameAt(35).position, glm::vec2(210, 410));
  EXPECT_EQ(recording->ToText(), GAME);

  testing::TempDir dir;
  ASSERT_TRUE(recording->Save((dir / "game.txt").string(), &error)) << error;
  auto loaded = Recording::Load((dir / "game.txt").string(), &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->header, recording->header);
  EXPECT_EQ(loaded->input, recording->input);
}

TEST(RecordingTest, BadRecordingsAreRefusedWithAReason) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "empty"},
      {"# only a comment\n", "empty"},
      {"1 0 0 -\n30 200 400 HD\n", "older build"},
      {"chainburst-recording 1 level=3 seed=1 screen=720x1280\n", "format 1, from an older build"},
      {"chainburst-recording 9 level=3 seed=1 screen=720x1280\n", "from a newer build"},
      {"chainburst-recording\n", "no format version"},
      {"chainburst-recording 2 seed=1 screen=720x1280\n", "lacks level="},
      {"chainburst-recording 2 level=3 screen=720x1280\n", "lacks seed="},
      {"chainburst-recording 2 level=3 seed=1\n", "lacks screen="},
      {"chainburst-recording 2 level=3 level=4 seed=1 screen=720x1280\n", "given twice"},
      {"chainburst-recording 2 level=3 seed=-1 screen=720x1280\n", "not a valid seed"},
      {"chainburst-recording 2 level=3 seed=99999999999999999999 screen=720x1280\n", "not a valid seed"},
      {"chainburst-recording 2 level=3 seed=1 screen=0x1280\n", "not a valid screen"},
      {"chainburst-recording 2 level=3 seed=1 screen=720\n", "not a valid screen"},
      {"chainburst-recording 2 level=a/b seed=1 screen=720x1280\n", "not a valid level"},
      {"chainburst-recording 2 level=3 seed=1 screen=720x1280 speed=2\n", "unknown header field"},
      {"hello\n", "line 1: expected 'chainburst-recording 2"},
      {"chainburst-recording 2 level=3 seed=1 screen=720x1280\n5 0 0 H\n4 0 0 -\n", "line 3: steps must increase"},
      {"# note\nchainburst-recording 2 level=3 seed=1 screen=720x1280\n1 nan 0 -\n", "line 3: 'nan 0' is not a pointer"},
      {"chainburst-recording 2 level=3 seed=1 screen=720x1280\n1 1e30 0 -\n", "not a pointer position"},
      {"chainburst-recording 2 level=3 seed=1 screen=720x1280\n0x10 0 0 -\n", "not a step number"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Recording::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(RecordingTest, QuotedBytesThatAreNotUtf8ComeOutSafe) {
  std::string error;
  EXPECT_FALSE(Recording::Parse("\xff\xfe garbage\x01\n", &error));
  EXPECT_TRUE(IsOneLineUtf8(error)) << error;
  EXPECT_NE(error.find("\\xFF"), std::string::npos) << error;
  EXPECT_FALSE(Recording::Parse("chainburst-recording 2 level=3 seed=1 screen=720x1280\n1 0 0 H\xc3\n", &error));
  EXPECT_TRUE(IsOneLineUtf8(error)) << error;
}

TEST(RecordingTest, DirectoriesDevicesAndUnwritableFilesAreRefused) {
  testing::TempDir dir;
  std::string error;
  EXPECT_FALSE(Recording::Load(dir.Path().string(), &error));
  EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
  EXPECT_FALSE(Recording::Load("/dev/zero", &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_FALSE(Recording::Load((dir / "none.txt").string(), &error));
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
  const auto recording = Recording::Parse(GAME);
  ASSERT_TRUE(recording);
  EXPECT_FALSE(recording->Save("/dev/full", &error));
  EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

TEST(RecordingTest, PositionsScaleToAScreenOfTheSameProportions) {
  EXPECT_EQ(RescalePosition({270, 480}, {540, 960}, {720, 1280}), glm::vec2(360, 640));
  const glm::vec2 odd{123.456f, 789.012f};
  EXPECT_EQ(RescalePosition(odd, {540, 960}, {540, 960}), odd) << "the same screen keeps positions exact";
  EXPECT_TRUE(SameProportions({540, 960}, {720, 1280}));
  EXPECT_TRUE(SameProportions({1080, 1920}, {721, 1280}));
  EXPECT_FALSE(SameProportions({540, 960}, {800, 600}));
  EXPECT_FALSE(SameProportions({0, 960}, {540, 960}));
}

// Mutations of a real recording: each is read or refused with a one-line message, never
// crashes or hangs, and what is read writes back to text that reads the same again.
TEST(RecordingTest, MutatedRecordingsAreReadOrRefusedCleanly) {
  const std::string base = std::string(GAME) + "# a comment\n55 -3.25 7e2 BS\n60 1 1 HDUBS\n";
  const std::string alphabet = "0123456789 -+.exXHDUBS#=\n\t\r:lvlseedscreen\xff\xc3\x80";
  std::mt19937 random(20240613);
  int read = 0, refused = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string text = base;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = text.empty() ? 0 : random() % text.size();
      switch (random() % 4) {
        case 0: if (!text.empty()) text[at] = alphabet[random() % alphabet.size()]; break;
        case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 2: if (!text.empty()) text.erase(at, 1 + random() % 8); break;
        default: text.insert(at, text.substr(random() % text.size(), random() % 20)); break;
      }
    }
    std::string error;
    const auto recording = Recording::Parse(text, &error);
    if (!recording) {
      ++refused;
      EXPECT_FALSE(error.empty()) << text;
      EXPECT_TRUE(IsOneLineUtf8(error)) << error;
      continue;
    }
    ++read;
    const auto again = Recording::Parse(recording->ToText(), &error);
    ASSERT_TRUE(again) << error << "\n" << recording->ToText();
    EXPECT_EQ(again->header, recording->header);
    EXPECT_EQ(again->input, recording->input);
  }
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace engine
