#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, BadInputExitsWithStatusTwoAndTheUsage) {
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
      {"stray"},
  };
  for (const auto& args : cases) {
    const ParseResult r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.output.find("Usage:"), std::string::npos) << args[0];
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
  EXPECT_FALSE(ParseOptions({}).options->seed);
}

TEST(OptionsTest, HelpAndVersionExitCleanly) {
  for (const char* flag : {"--help", "--version"}) {
    const ParseResult r = ParseOptions({flag});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(r.output.empty());
  }
}

}  // namespace
}  // namespace app
