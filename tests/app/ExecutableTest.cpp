#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct ProcessRun {
  int status;
  std::string out;
};

// Runs the real executable with `args` (shell words) and collects its standard output.
ProcessRun RunGame(const std::string& args) {
  const std::string command = std::string(CHAINBURST_EXE) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, {}};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(ExecutableTest, HeadlessRunEndsWithOneJsonResultLine) {
  const ProcessRun run = RunGame("--headless --frames 90 --seed 123");
  ASSERT_EQ(run.status, 0);
  const auto result = nlohmann::json::parse(run.out);
  EXPECT_EQ(result["frames"], 90);
  EXPECT_DOUBLE_EQ(result["game_seconds"].get<double>(), 1.5);
  EXPECT_EQ(result["seed"], 123);
}

TEST(ExecutableTest, WithoutASeedOneIsDrawnAndReported) {
  const ProcessRun run = RunGame("--headless --frames 1");
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(nlohmann::json::parse(run.out)["seed"].is_number_unsigned());
}

TEST(ExecutableTest, UnknownOptionExitsWithStatusTwo) {
  EXPECT_EQ(RunGame("--no-such-option").status, 2);
  EXPECT_EQ(RunGame("--version").status, 0);
}

}  // namespace
