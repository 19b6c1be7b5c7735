// `chainburst --check-level`: its lines and exit status on a clean, a faulty and an
// unreadable file, in the command and through the executable.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CheckLevelCommand.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

// The macro is a string literal, so the compiler joins it to the rest, and the tests find the
// shipped level whatever folder they run from.
constexpr char SHIPPED_LEVEL[] = CHAINBURST_SOURCE_DIR "/assets/levels/Level_1.json";

class CheckLevelCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Its path lies along y = 1 from x = -8 to x = -5, which earns two faults: it never comes into
    // the play field, and its hole at the last point is outside too. The temporary stream closes
    // at the end of the statement, so the file is complete before a test reads it.
    std::ofstream(faulty) << R"({"paths": [[[-8, 1], [-5, 1]]], "attacks": [{"listBalls": "1 2 3"}]})";
    // The text breaks off inside the attacks list, so parsing fails before there is a level to
    // check.
    std::ofstream(broken) << R"({"paths": [[[-8, 1], [-5, 1]]], "attacks": [)";
  }
  struct Result {
    int status;
    std::string out;
  };
  // Calls the command in this process, so these cases see its return value itself, not a decoded
  // exit status.
  static Result Check(const std::vector<std::string>& files) {
    std::ostringstream out;
    const int status = RunCheckLevel(files, out);
    return {status, out.str()};
  }

  // Must stay above the three paths: members are initialised in the order they are declared, and
  // each path is built from this folder.
  engine::testing::TempDir dir;
  const std::string faulty = (dir / "offscreen.json").string();
  const std::string broken = (dir / "broken.json").string();
  const std::string missing = (dir / "missing.json").string();
};

TEST_F(CheckLevelCommandTest, ACleanFileIsOkAFaultyOneHasALinePerFaultAndAnUnreadableOneTheLoadersMessage) {
  const Result clean = Check({SHIPPED_LEVEL});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, std::string(SHIPPED_LEVEL) + ": ok\n");

  const Result bad = Check({faulty});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out,
            faulty + ": path 0 never comes into the play field\n" + faulty +
                ": the hole of path 0 at (-5.00, 1.00) is not inside the play field (its rim reaches 0.50 round it)\n");

  // A shape that plays but is laid out unlike the shipped levels: a row in from the left,
  // too short to play on, its hole in the field.
  const std::string plain = (dir / "short.json").string();
  std::ofstream(plain) << R"({"paths": [[[-8, 1], [-7, 1], [-6, 1], [-5, 1], [-4, 1], [-3, 1], [-2, 1], [-1, 1], [0, 1]]],
                               "attacks": [{"listBalls": "1 2 3"}]})";
  const Result layout = Check({plain});
  EXPECT_EQ(layout.status, 1);
  EXPECT_EQ(layout.out, plain + ": path 0: shows 1.9 units; this level needs 13\n");

  struct Case {
    std::string file, words;
  };
  const Case unreadable[] = {
      {broken, ": not valid JSON"},
      {missing, ": cannot be opened"},
      {dir.Path().string(), ": cannot be opened"},
  };
  for (const Case& c : unreadable) {
    const Result r = Check({c.file});
    EXPECT_EQ(r.status, 1) << c.file;
    // Finding the text at position 0 means the line starts with it; whatever detail follows the
    // words is left open.
    EXPECT_EQ(r.out.rfind(c.file + c.words, 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  }
}

TEST_F(CheckLevelCommandTest, EveryFileIsCheckedInOrderAndOneFaultMakesTheStatusOne) {
  const Result r = Check({SHIPPED_LEVEL, missing, faulty, SHIPPED_LEVEL});
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::vector<std::string> files;
  // Keeps what stands before the first ": ", the file's name. The faulty file comes twice in the
  // expected list because it has two faults with a line for each.
  for (std::string line; std::getline(lines, line);) files.push_back(line.substr(0, line.find(": ")));
  EXPECT_EQ(files, (std::vector<std::string>{SHIPPED_LEVEL, missing, faulty, faulty, SHIPPED_LEVEL}));
}

struct ProcessRun {
  int status;
  std::string out;
};

// The executable with a video driver that does not exist: a window would fail to open.
ProcessRun RunChecker(const std::string& args) {
  const std::string command = std::string("env SDL_VIDEODRIVER=no_such_driver SDL_AUDIODRIVER=no_such_driver ") +
                              CHAINBURST_EXE + " " + args + " 2>/dev/null";
  // The pipe carries standard output alone. It is read to its end before pclose, which then waits
  // for the process and returns its wait status.
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, {}};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  // An exit code is never negative, so -1 marks a process that did not exit by itself, such as one
  // ended by a signal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST_F(CheckLevelCommandTest, TheExecutableChecksWithoutAWindowAndExitsZeroOneOrTwo) {
  const ProcessRun clean = RunChecker(std::string("--check-level ") + SHIPPED_LEVEL);
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, std::string(SHIPPED_LEVEL) + ": ok\n");

  const ProcessRun bad = RunChecker(std::string("--check-level ") + SHIPPED_LEVEL + " " + faulty + " " + broken);
  EXPECT_EQ(bad.status, 1);
  // One ok line for the shipped level, two faults for the second file and one message for the
  // broken one make 4.
  EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 4) << bad.out;
  EXPECT_NE(bad.out.find(faulty + ": path 0 never comes into the play field\n"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find(broken + ": not valid JSON"), std::string::npos) << bad.out;

  // No file at all, and the check combined with another option on either side of it. Status 2
  // keeps these apart from the 1 of a faulty level.
  for (const std::string args :
       {"--check-level", "--check-level a.json --headless", "--level 3 --check-level a.json"}) {
    const ProcessRun usage = RunChecker(args);
    EXPECT_EQ(usage.status, 2) << args;
    EXPECT_TRUE(usage.out.empty()) << args << ": a usage error goes to standard error";
  }
}

}  // namespace
}  // namespace app
