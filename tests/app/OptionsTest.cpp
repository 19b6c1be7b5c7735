/*
 * Checks how ParseOptions turns a list of words into either options to run with or an exit code
 * and a text to print. Tables of bad command lines pin down the refusals and their wording, and
 * good ones are read back field by field. A last group garbles valid command lines at random and
 * requires each result to take one of the permitted forms. Three outcomes are told apart: options
 * with code 0, no options with code 0 for help and version, and no options with code 2 for a usage
 * error.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, BadInputExitsWithStatusTwoAndOneLinePointingToHelp) {
  // Rows cover unknown flags, missing or empty values, malformed numbers, a seed too large for 64
  // bits, and options that are wrong only in combination. "--check-level" is tried with another
  // option both before and after it, so the order must not matter. Each row needs at least one
  // word, as the failure messages print the first.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--frames", "0"},
      {"--frames", "ten"},
      {"--seed", "-1"},
      {"--seed", "99999999999999999999999"},
      {"--size", "720"},
      {"--size", "50x50"},
      {"--screenshot", "a.png"},  // needs --frames
      {"--data-dir", ""},
      {"--config-url", "file:///etc/"},
      {"--config-url", "ftp://config.example/"},
      {"--config-url", "not a url"},
      {"--config-url", ""},
      {"--friends-file", ""},
      {"stray"},
      {"--check-level"},
      {"--check-level", ""},
      {"--check-level", "a.json", "--headless"},
      {"--seed", "3", "--check-level", "a.json"},
  };
  for (const auto& args : cases) {
    const ParseResult r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_EQ(r.output.find("Usage:"), std::string::npos) << "the whole help is not repeated: " << args[0];
    EXPECT_NE(r.output.find("Try 'chainburst --help'"), std::string::npos) << args[0];
    // Two newlines: one ends the reason, the other the line that points to the help.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 2) << r.output;
  }
}

TEST(OptionsTest, GoodInputIsRead) {
  const ParseResult r = ParseOptions({"--headless", "--frames", "90", "--seed", "17", "--size", "540x960",
                                      "--data-dir", "/tmp/x", "--mute", "--screenshot", "s.png"});
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->frames, 90);
  EXPECT_EQ(r.options->seed, 17u);
  EXPECT_EQ(r.options->size, glm::ivec2(540, 960));
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_TRUE(r.options->mute);
  EXPECT_EQ(r.options->screenshot, "s.png");
  // With no arguments the seed is unset, not zero, so a caller can tell a seed that was left out
  // from one given as 0.
  EXPECT_FALSE(ParseOptions({}).options->seed);
  const ParseResult online =
      ParseOptions({"--config-url", "http://127.0.0.1:8080/game/", "--friends-file", "friends.json"});
  ASSERT_TRUE(online.options) << online.output;
  EXPECT_EQ(online.options->configUrl, "http://127.0.0.1:8080/game/");
  EXPECT_EQ(online.options->friendsFile, "friends.json");
  EXPECT_FALSE(ParseOptions({}).options->configUrl);
}

TEST(OptionsTest, BadLevelOptionsAreRefusedWithAReason) {
  // The number rows separate two kinds of fault. "0x10", "+3" and " 3" are not numbers at all, so
  // no part of them is read, while "-2" and a value of twenty nines are numbers outside the range.
  // Bytes that aren't valid text come back escaped, as in \xFF, which keeps the message printable.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--level", "0"}, "--level: 0 is not in the range 1 to 100000"},
      {{"--level", "two"}, "--level: 'two' is not a number"},
      {{"--level", "abc"}, "--level: 'abc' is not a number"},
      {{"--level", "0x10"}, "--level: '0x10' is not a number"},
      {{"--level", "+3"}, "is not a number"},
      {{"--level", " 3"}, "is not a number"},
      {{"--level", "-2"}, "not in the range"},
      {{"--level", "99999999999999999999"}, "not in the range"},
      {{"--frames", "0x10"}, "--frames: '0x10' is not a number"},
      {{"--seed", "\xff\xfe"}, "--seed: '\\xFF\\xFE'"},
      {{"--level", "3", "--level-file", "a.json"}, "give one"},
      {{"--level-file", ""}, "--level-file needs a file"},
      {{"--max-seconds", "0"}, "--max-seconds"},
      {{"--max-seconds", "-5"}, "--max-seconds"},
      {{"--trace", ""}, "--trace needs a file"},
  };
  for (const auto& [args, words] : cases) {
    const ParseResult r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_EQ(r.exitCode, 2) << args[0];
    // The fragment is searched for in the whole output; only the text shown on failure is cut to
    // 200 characters.
    EXPECT_NE(r.output.find(words), std::string::npos) << r.output.substr(0, 200);
  }
}

TEST(OptionsTest, LevelOptionsAreRead) {
  const ParseResult byNumber =
      ParseOptions({"--headless", "--level", "7", "--max-seconds", "90.5", "--trace", "/tmp/t.jsonl"});
  ASSERT_TRUE(byNumber.options);
  EXPECT_EQ(byNumber.options->level, 7);
  EXPECT_FALSE(byNumber.options->levelFile);
  // 90.5 has an exact binary form, so the comparison involves no rounding.
  EXPECT_DOUBLE_EQ(*byNumber.options->maxSeconds, 90.5);
  EXPECT_EQ(byNumber.options->trace, "/tmp/t.jsonl");

  const ParseResult byFile = ParseOptions({"--level-file", "levels/mine.json"});
  ASSERT_TRUE(byFile.options);
  EXPECT_EQ(byFile.options->levelFile, "levels/mine.json");
  // Only the way the level was named is filled in; the other field stays unset, and so do the
  // limit and the trace that weren't asked for.
  EXPECT_FALSE(byFile.options->level);
  EXPECT_FALSE(byFile.options->maxSeconds);
  EXPECT_FALSE(byFile.options->trace);
}

TEST(OptionsTest, CheckLevelTakesItsFilesAndNothingElse) {
  const ParseResult r = ParseOptions({"--check-level", "a.json", "levels/b.json", "c d.json"});
  ASSERT_TRUE(r.options) << r.output;
  // The space in "c d.json" survives because the words arrive already split. The extra parentheses
  // stop the macro from taking the commas in the braces as argument separators.
  EXPECT_EQ(r.options->checkLevel, (std::vector<std::string>{"a.json", "levels/b.json", "c d.json"}));
  EXPECT_FALSE(r.options->headless || r.options->level || r.options->levelFile);
  EXPECT_TRUE(ParseOptions({}).options->checkLevel.empty());
  // "--level" after a file name is recognised as an option and refused by name, not taken as one
  // more file to check.
  const ParseResult mixed = ParseOptions({"--check-level", "a.json", "--level", "2"});
  EXPECT_EQ(mixed.exitCode, 2);
  EXPECT_NE(mixed.output.find("--check-level runs no game; --level goes without it"), std::string::npos) << mixed.output;
}

// Command lines made by cutting, repeating, swapping and garbling the words of good ones:
// each either parses into what it says or is a usage error in the one-line form.
TEST(OptionsTest, MutatedCommandLinesParseOrFailInOneLine) {
  const std::vector<std::vector<std::string>> seeds = {
      {"--check-level", "a.json", "b.json"},
      {"--headless", "--level", "3", "--frames", "600", "--seed", "7"},
      {"--level-file", "x.json", "--bot", "--trace", "t.jsonl"},
      {"--size", "720x1280", "--screenshot", "s.png", "--frames", "10"},
  };
  // The replacements mix real options, plain values, an empty word, bare dashes, a byte that is
  // invalid in UTF-8 and an option joined to its value by '='.
  const std::vector<std::string> words = {"--check-level", "--level", "--headless", "", "-", "--", "\xff", "3",
                                          "a.json", "--frames", "=", "--check-level=a.json"};
  // The xorshift generator below needs a start other than zero, since zero would map to itself
  // forever. A fixed start makes all 2000 command lines the same on each run.
  std::uint64_t state = 88172645463325252ull;
  // Returns a number from 0 to n - 1, so n must not be zero.
  const auto next = [&](std::size_t n) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return static_cast<std::size_t>(state % n);
  };
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> args = seeds[next(seeds.size())];
    // One to three edits are made, as next(3) gives 0 to 2.
    for (int edits = 1 + static_cast<int>(next(3)); edits > 0; --edits) {
      // The position may be one past the last word, which suits an insertion at the end but not
      // the other edits, hence their bounds checks. With three words it runs from 0 to 3:
      // inserting at 3 appends, erasing or replacing at 3 does nothing, and swapping needs 0 or 1
      // to have a right-hand neighbour.
      const std::size_t at = next(args.size() + 1);
      switch (next(4)) {
        case 0: if (at < args.size()) args.erase(args.begin() + static_cast<long>(at)); break;
        case 1: args.insert(args.begin() + static_cast<long>(at), words[next(words.size())]); break;
        case 2: if (at < args.size()) args[at] = words[next(words.size())]; break;
        default: if (at + 1 < args.size()) std::swap(args[at], args[at + 1]); break;
      }
    }
    const ParseResult r = ParseOptions(args);
    std::string line;
    // Quoting each word keeps empty ones visible in a failure message.
    for (const std::string& a : args) line += "'" + a + "' ";
    if (r.options) {
      EXPECT_EQ(r.exitCode, 0) << line;
      // A check of level files goes alone (a word like "--check-level" may be another
      // option's value, a file name).
      const Options& o = *r.options;
      // A non-empty file list means that the check mode was chosen, and then none of the options
      // for playing may be set.
      if (!o.checkLevel.empty())
        EXPECT_FALSE(o.headless || o.bot || o.level || o.levelFile || o.frames || o.seed || o.size || o.screenshot ||
                     o.trace)
            << line;
    } else if (r.exitCode == 2) {
      // The two-line form must hold for garbled input too: a word echoed in the reason must not
      // add a line break.
      EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 2) << line << r.output;
    } else {
      EXPECT_EQ(r.exitCode, 0) << line;  // --help or --version
    }
  }
}

TEST(OptionsTest, HelpAndVersionExitCleanly) {
  for (const char* flag : {"--help", "--version"}) {
    const ParseResult r = ParseOptions({flag});
    // The exit code is 0 here although there are no options, so a caller must look at the options,
    // not the code, to decide whether to start the game.
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(r.output.empty());
  }
}

}  // namespace
}  // namespace app
