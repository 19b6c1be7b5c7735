// Reading files from outside with a ceiling, and quoting their bytes in messages.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/BoundedFile.h"
#include "engine/core/SafeText.h"
#include "tests/support/TempDir.h"

namespace {

struct SafeCase {
  const char* name;
  std::string input;
  std::string expected;
};

// Escaping works byte by byte: a sequence cut short after E2 9C gives two escapes, not one for the
// whole broken character.
TEST(SafeUtf8Test, KeepsUtf8AndEscapesEverythingElse) {
  const SafeCase cases[] = {
      {"plain", "level", "level"},
      {"multibyte kept", "i\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xAF", "i\xC3\xA9\xE2\x9C\x93\xF0\x9F\x8E\xAF"},
      {"stray continuation", "a\x80z", "a\\x80z"},
      {"truncated sequence", "i\xE2\x9C", "i\\xE2\\x9C"},
      {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"controls", std::string("a\0b\nc", 5), "a\\x00b\\x0Ac"},
  };
  for (const SafeCase& c : cases) {
    EXPECT_EQ(engine::SafeUtf8(c.input), c.expected) << c.name;
  }
}

TEST(SafeUtf8Test, QuotePrefixCutsLongInputOnACharacterBoundary) {
  EXPECT_EQ(engine::QuotePrefix("short", 60), "short");
  // The limit covers the quoted input only; the dots come on top, so 8 brackets give 11
  // characters.
  EXPECT_EQ(engine::QuotePrefix(std::string(100000, '['), 8), "[[[[[[[[...");
  // "é" is two bytes; a cut after one of them backs up to keep the character whole.
  EXPECT_EQ(engine::QuotePrefix("ab\xC3\xA9xyz", 3), "ab...");
  // The limit counts input bytes, not escaped output: four bytes become sixteen characters. A run
  // of continuation bytes has no character start to back up to, and the cut stays at four.
  EXPECT_EQ(engine::QuotePrefix(std::string(10, '\x80'), 4), "\\x80\\x80\\x80\\x80...");
}

class BoundedFileTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of its statement, so the bytes are on disk before the
  // path is returned.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir.Path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  engine::testing::TempDir dir;
};

TEST_F(BoundedFileTest, ReadsAFileUpToTheCeiling) {
  // The text is exactly 7 bytes long, so the ceiling itself is still allowed.
  const engine::BoundedFile file = engine::ReadBoundedFile(Write("level.json", "{\"a\":1}"), 7);
  ASSERT_TRUE(file.bytes) << file.problem;
  EXPECT_EQ(*file.bytes, "{\"a\":1}");
}

TEST_F(BoundedFileTest, RefusesWhatIsNotASmallRegularFile) {
  const std::string big(3000, 'x');
  // The big file is one byte over its ceiling, and 2999 bytes are reported as 2 KB, rounded down.
  // A device such as /dev/zero never ends, so it is refused for its kind.
  const struct {
    std::filesystem::path path;
    std::size_t ceiling;
    const char* problem;
  } cases[] = {
      {dir.Path(), 100, "is a directory"},
      {dir.Path() / "missing.json", 100, "does not exist"},
      {Write("big.json", big), 2999, "is larger than 2 KB"},
      {"/dev/zero", 1 << 20, "is not a regular file"},
  };
  for (const auto& c : cases) {
    const engine::BoundedFile file = engine::ReadBoundedFile(c.path, c.ceiling);
    EXPECT_FALSE(file.bytes) << c.path;
    EXPECT_EQ(file.problem, c.problem) << c.path;
  }
}

}  // namespace
