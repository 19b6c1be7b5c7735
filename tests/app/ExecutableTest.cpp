/*
 * Starts the built game as a process of its own through the shell and judges it by what a caller
 * can see: exit status, the two output streams and the files it leaves or removes. One runner
 * sends both streams to files and reads them back; the other pipes standard output and drops the
 * errors. Tests that need files share a fixture whose temporary folder holds recordings, traces
 * and data folders, often written by one run and read by the next. Arguments reach the shell
 * unquoted, so a path with a space in it would be split.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "app/FolderLock.h"
#include "tests/support/TempDir.h"

namespace {

// The status is the exit code, or -1 if the process did not exit normally. The err text stays
// empty when the run came from RunGame.
struct ProcessRun {
  int status;
  std::string out;
  std::string err;
};

// Reads in binary so that traces can be compared byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the real executable with `args` (shell words) under `env` (shell assignments), in
// the windowless drivers, and collects what it writes to each stream.
ProcessRun RunWithStreams(const std::string& args, const std::string& env = {}) {
  // Has to live until the return statement has read both files back.
  engine::testing::TempDir streams;
  // The caller's assignments come after the two driver settings, so one that names the same
  // variable wins.
  const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env + " " + CHAINBURST_EXE + " " +
                              args + " >" + (streams / "out").string() + " 2>" + (streams / "err").string();
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(streams / "out"), ReadAll(streams / "err")};
}

// Runs the real executable with `args` (shell words) and collects its standard output.
ProcessRun RunGame(const std::string& args) {
  // Sets no dummy drivers, unlike RunWithStreams, so it suits arguments that open no window.
  const std::string command = std::string(CHAINBURST_EXE) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, {}, {}};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, {}};
}

TEST(ExecutableTest, HeadlessRunEndsWithOneJsonResultLine) {
  const ProcessRun run = RunGame("--headless --frames 90 --seed 123");
  ASSERT_EQ(run.status, 0);
  // The parser throws on anything after the first value, so this also proves that standard output
  // holds nothing but the result.
  const auto result = nlohmann::json::parse(run.out);
  EXPECT_EQ(result["frames"], 90);
  // 90 frames at 60 a second are 1.5 seconds of game time.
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

TEST(ExecutableTest, UsageErrorsAreOneLineAndAHintOnStandardError) {
  // Values such as 0x10 and 1e3 begin with digits that a lenient parser would accept; the whole
  // word has to be a plain number. Level 0 does parse, and fails on its range instead.
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"--level abc", "--level: 'abc' is not a number"},
      {"--level 0x10", "--level: '0x10' is not a number"},
      {"--level 0", "not in the range 1 to 100000"},
      {"--frames 1e3", "--frames: '1e3' is not a number"},
      {"--seed abc", "--seed: 'abc'"},
      {"--size 10x10", "--size"},
      {"--bot --replay a.txt", "give one"},
      {"--screenshot a.png", "needs --frames"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = RunWithStreams(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_TRUE(run.out.empty()) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
    EXPECT_EQ(run.err.find("Usage:"), std::string::npos) << c.args;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << c.args;
    // Two line ends: one for the message and one for the hint that names --help.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  }
}

class ExecutableFilesTest : public ::testing::Test {
 protected:
  // Gives the path as text for a command line and creates nothing; a test that needs the folder to
  // exist makes it itself.
  std::string Dir(const std::string& name) const { return (dir / name).string(); }
  engine::testing::TempDir dir;
};

TEST_F(ExecutableFilesTest, AHeadlessLevelRunWritesOnlyTheResultToStandardOutput) {
  const ProcessRun run = RunWithStreams("--headless --level 1 --seed 2 --bot --max-seconds 20");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  EXPECT_EQ(nlohmann::json::parse(run.out)["seed"], 2);
}

TEST_F(ExecutableFilesTest, WritesToAFullDiskFailWithAMessage) {
  // On Linux /dev/full opens normally and fails each write with "No space left on device", so the
  // error shows up only when data is written out, not at opening.
  const ProcessRun trace = RunWithStreams("--headless --level 1 --seed 1 --max-seconds 5 --trace /dev/full");
  EXPECT_EQ(trace.status, 2);
  EXPECT_NE(trace.err.find("--trace: could not write '/dev/full': No space left on device"), std::string::npos)
      << trace.err;
  const ProcessRun record = RunWithStreams("--headless --level 1 --seed 1 --max-seconds 5 --record /dev/full");
  EXPECT_EQ(record.status, 2);
  EXPECT_NE(record.err.find("--record: cannot write /dev/full"), std::string::npos) << record.err;
  // A screenshot that fails ends with 1, while the trace and the recording above end with 2. The
  // output must not claim "Wrote" either.
  const ProcessRun shot = RunWithStreams("--gallery --frames 2 --screenshot /dev/full --data-dir " + Dir("data"));
  EXPECT_EQ(shot.status, 1);
  EXPECT_EQ(shot.out.find("Wrote"), std::string::npos) << shot.out;
  EXPECT_NE(shot.err.find("No space left on device"), std::string::npos) << shot.err;
}

TEST_F(ExecutableFilesTest, ReplaysAndLevelFilesThatAreNotFilesAreRefused) {
  std::filesystem::create_directory(dir / "folder");
  // Reading /dev/zero never reaches an end, so a run that tried to load it would hang instead of
  // failing. A bad replay exits with 2, a bad level file with 1.
  const struct {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"--replay " + Dir("folder") + " --level 1", 2, Dir("folder") + " is a directory"},
      {"--replay /dev/zero --level 1", 2, "/dev/zero is not a regular file"},
      {"--level-file " + Dir("folder"), 1, Dir("folder") + " is a directory"},
      {"--level-file /dev/zero", 1, "/dev/zero is not a regular file"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = RunWithStreams("--headless --seed 1 " + c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

TEST_F(ExecutableFilesTest, AReplayPlaysItsOwnLevelAndSeedAndRefusesOthers) {
  const std::string game = Dir("game.txt");
  ASSERT_EQ(RunWithStreams("--headless --level 2 --seed 3 --bot --max-seconds 30 --record " + game +
                           " --trace " + Dir("a.jsonl")).status, 0);
  // Names neither level nor seed, so both must come from the recording. The time limit matches the
  // first run's, so that both traces stop at the same point.
  const ProcessRun again = RunWithStreams("--headless --replay " + game + " --max-seconds 30 --trace " + Dir("b.jsonl"));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(nlohmann::json::parse(again.out)["seed"], 3) << "the seed comes from the recording";
  EXPECT_EQ(ReadAll(dir / "a.jsonl"), ReadAll(dir / "b.jsonl"));

  // The last case gives the right level with a wrong seed: one matching value is not enough.
  for (const char* other : {"--seed 4", "--level 3", "--level 2 --seed 5"}) {
    const ProcessRun run = RunWithStreams(std::string("--headless --replay ") + game + " " + other);
    EXPECT_EQ(run.status, 2) << other;
    EXPECT_TRUE(run.out.empty()) << other;
    EXPECT_NE(run.err.find("is a recording of level 2 with seed 3"), std::string::npos) << other << ": " << run.err;
  }
  // Holds input lines only, without the "chainburst-recording" heading that names level, seed and
  // screen. The run below supplies level and seed, so the refusal is about the file's form.
  std::ofstream(dir / "old.txt") << "1 0 0 -\n30 200 400 HD\n";
  const ProcessRun old = RunWithStreams("--headless --level 2 --seed 3 --replay " + Dir("old.txt"));
  EXPECT_EQ(old.status, 2);
  EXPECT_NE(old.err.find("from an older build"), std::string::npos) << old.err;
}

// The window at 540 x 960 and a headless replay of its recording play the same game.
TEST_F(ExecutableFilesTest, AWindowedRecordingReplaysHeadlessAsTheSameGame) {
  const std::string game = Dir("window.txt");
  const ProcessRun window = RunWithStreams("--level 2 --seed 3 --bot --size 540x960 --frames 480 --record " + game +
                                           " --trace " + Dir("window.jsonl") + " --data-dir " + Dir("data"));
  ASSERT_EQ(window.status, 0) << window.err;
  // Position 0 makes this a test of the first line, which carries the window size as well as level
  // and seed. The replay below is therefore given none of them.
  EXPECT_EQ(ReadAll(dir / "window.txt").rfind("chainburst-recording 2 level=2 seed=3 screen=540x960\n", 0), 0u);
  const ProcessRun replay = RunWithStreams("--headless --replay " + game + " --frames 480 --trace " + Dir("replay.jsonl"));
  ASSERT_EQ(replay.status, 0) << replay.err;
  const std::string played = ReadAll(dir / "window.jsonl");
  // With an empty trace the comparison below would set two empty strings side by side and pass
  // without proving anything.
  ASSERT_FALSE(played.empty());
  // The headless run adds only its closing run_stopped line.
  EXPECT_EQ(ReadAll(dir / "replay.jsonl").substr(0, played.size()), played);
}

TEST_F(ExecutableFilesTest, ASecondGameOnALockedDataFolderSaysSoAndExits) {
  std::filesystem::create_directory(dir / "data");
  auto held = app::FolderLock::Take(dir / "data");  // as a running game holds it
  ASSERT_TRUE(held.lock) << held.error;
  const ProcessRun run = RunWithStreams("--headless --level 1 --seed 1 --max-seconds 5 --data-dir " + Dir("data"));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("is in use by another running Chainburst"), std::string::npos) << run.err;
  // Giving the lock back and repeating the same command shows that the lock alone caused the
  // refusal.
  held.lock.reset();
  EXPECT_EQ(RunWithStreams("--headless --level 1 --seed 1 --max-seconds 5 --data-dir " + Dir("data")).status, 0);
}

TEST_F(ExecutableFilesTest, AHeadlessRunThatCannotSaveExitsNonZero) {
  const std::string args = "--headless --level 1 --seed 1 --data-dir " + Dir("data");
  // This first run creates the store, so the connection below opens a real database and the second
  // run differs only in the lock.
  ASSERT_EQ(RunWithStreams(args).status, 0);
  // Another program holds the store's write lock for the whole run.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "data" / "store.sqlite3").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. Closing
  // the connection after the run drops the transaction and the lock with it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const ProcessRun run = RunWithStreams(args);
  sqlite3_close(other);
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(run.err.find("could not be written"), std::string::npos) << run.err;
}

TEST_F(ExecutableFilesTest, StaleThrowawayFoldersOfKilledRunsAreRemoved) {
  std::filesystem::create_directory(dir / "tmp");
  const auto stale = dir / "tmp" / "chainburst-run-AAAAAA";
  const auto live = dir / "tmp" / "chainburst-run-BBBBBB";
  const auto other = dir / "tmp" / "someone-else-CCCCCC";
  // A run starting beside this one: its folder and lock file are made, its lock not yet taken.
  const auto starting = dir / "tmp" / "chainburst-run-DDDDDD";
  for (const auto& folder : {stale, live, other, starting}) {
    std::filesystem::create_directory(folder);
    std::ofstream(folder / app::FolderLock::FILE_NAME) << "";
  }
  // The stale and the starting folder both have an untaken lock file; age is what tells them
  // apart. Five minutes counts as abandoned, while a file made just now does not.
  std::filesystem::last_write_time(stale / app::FolderLock::FILE_NAME,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  auto held = app::FolderLock::Take(live);
  ASSERT_TRUE(held.lock);
  // TMPDIR points the run at the prepared folder. No data folder is given, so the run makes a
  // throwaway one there, beside the others.
  const ProcessRun run = RunWithStreams("--headless --level 1 --seed 1 --max-seconds 5", "TMPDIR=" + Dir("tmp"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live)) << "a live run's folder stays";
  EXPECT_TRUE(std::filesystem::exists(other));
  EXPECT_TRUE(std::filesystem::exists(starting)) << "a starting run's folder stays";
  // The run removed its own folder too.
  int left = 0;
  // Counts whatever is not one of the three folders meant to stay, so a leftover of the run itself
  // would show here under any name.
  for (const auto& entry : std::filesystem::directory_iterator(dir / "tmp"))
    left += entry.path() != live && entry.path() != other && entry.path() != starting;
  EXPECT_EQ(left, 0);
}

TEST_F(ExecutableFilesTest, ADataFolderTooLongForTheStoreIsRefusedWithAReason) {
  // Each name has 200 characters, within the limit of 255 for one name, but together with two
  // slashes they add 602 to the path, so its total length is what fails. The 300-character name
  // below breaks the limit for a single name instead.
  const std::string longPath = Dir(std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c'));
  const ProcessRun tooLong = RunWithStreams("--headless --level 1 --seed 1 --data-dir " + longPath);
  EXPECT_EQ(tooLong.status, 1);
  EXPECT_NE(tooLong.err.find("the store takes paths of at most"), std::string::npos) << tooLong.err;
  const ProcessRun longName = RunWithStreams("--headless --level 1 --seed 1 --data-dir " + Dir(std::string(300, 'n')));
  EXPECT_EQ(longName.status, 1);
  EXPECT_NE(longName.err.find("a folder name may have at most 255"), std::string::npos) << longName.err;
}

}  // namespace

namespace {

TEST_F(ExecutableFilesTest, ABadFriendsFileIsRefusedBeforeTheGameStarts) {
  std::ofstream(dir / "friends.json") << R"({"friends": [{"name": "Ann", "level": 900}]})";
  // One file with a value out of range (900 where 200 is the most), one that does not exist and
  // one that is a device. Friends are counted from 1 in the message, so the only entry is "friend
  // 1".
  const struct {
    std::string file;
    std::string message;
  } cases[] = {{Dir("friends.json"), "friend 1: \"level\" must be a whole number from 1 to 200"},
               {Dir("none.json"), "none.json' does not exist"},
               {"/dev/zero", "is not a regular file"}};
  for (const auto& c : cases) {
    const ProcessRun run = RunWithStreams("--headless --seed 1 --frames 5 --friends-file " + c.file);
    EXPECT_EQ(run.status, 2) << c.file;
    EXPECT_NE(run.err.find("chainburst: --friends-file: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.file << ": " << run.err;
  }
}

}  // namespace
