// A game killed at any moment must leave a store that opens and holds everything the last
// completed Save wrote.
#include <csignal>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DeviceStore.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/support/PrefsTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// Together the fillers add over 72,000 characters to a save, which gives a kill time to land in
// the middle of one.
constexpr int FILLER_KEYS = 120;

std::string Record(int generation) {
  return R"({"id":"first_win","currentStep":)" + std::to_string(generation) + "}";
}

std::string Filler(int i, int generation) {
  // Both the generation and the index are in the text, so a value left from another save or put
  // under another key compares unequal.
  return std::to_string(generation) + "/" + std::to_string(i) + std::string(600, '#');
}

// The writer: saves generation after generation through CPlayerPrefs, every value derived
// from the generation number, and tells the parent each generation whose Save returned.
[[noreturn]] void Write(const std::filesystem::path& file, int reportPipe) {
  engine::StoreOpenResult opened = engine::DeviceStore::Open(file);
  if (!opened.store || !opened.movedAside.empty()) {
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process. The codes 2, 3 and 4 tell the parent which step failed.
    _exit(2);
  }
  CPlayerPrefs::Open(*opened.store, prefstest::TestSalts());
  // Goes on from the stored generation, so the numbers keep rising from one killed writer to the
  // next. A new store starts at 1.
  for (int generation = CPlayerPrefs::GetInt("generation", 0) + 1;; ++generation) {
    CPlayerPrefs::SetInt("coins", generation);
    CPlayerPrefs::SetString("achievement_first_win", Record(generation));
    CPlayerPrefs::SetLong("total_score", std::int64_t{generation} * 1'000'000'007);
    CPlayerPrefs::SetFloat("volume", static_cast<float>(generation) / 4.0f);
    CPlayerPrefs::SetBool("music_enabled", generation % 2 == 1);
    CPlayerPrefs::SetDouble("ask_rate_time", generation + 0.5);
    for (int i = 0; i < FILLER_KEYS; ++i) {
      CPlayerPrefs::SetString("filler_" + std::to_string(i), Filler(i, generation));
    }
    CPlayerPrefs::SetInt("generation", generation);
    if (!CPlayerPrefs::Save()) {
      _exit(3);
    }
    // Must come after Save has returned, since the parent takes each number as a completed save. A
    // write this small to a pipe is atomic, so the parent never reads half a number.
    if (write(reportPipe, &generation, sizeof generation) != sizeof generation) {
      _exit(4);
    }
  }
}

TEST(PrefsKillTest, KilledWriterLeavesEveryValueOfTheLastCompletedSave) {
  // One folder serves all rounds, so each writer opens the store that the killed one before it
  // left behind.
  const engine::testing::TempDir dir;
  const std::filesystem::path file = dir / engine::DeviceStore::FILE_NAME;
  int lastSeen = 0;
  const useconds_t delays[] = {0, 200, 700, 1500, 3000, 6000, 10000, 20000, 40000, 0, 500, 5000};
  for (const useconds_t delay : delays) {
    SCOPED_TRACE("killed " + std::to_string(delay) + " us after a completed save");
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      // Write never returns, so the child cannot run on into the parent's checks.
      Write(file, reports[1]);
    }
    // The parent gives up its copy of the write end. Otherwise the draining loop below would never
    // see the end of the pipe and would block.
    close(reports[1]);
    int reported = 0;
    // Waits for the first completed save, from which the delay is counted. If the writer exits
    // early, read returns 0 and `childSaved` is false.
    const bool childSaved = read(reports[0], &reported, sizeof reported) == sizeof reported;
    usleep(delay);
    kill(child, SIGKILL);
    int status = 0;
    // The writer must be gone before the file is opened again, so that the store is not in use by
    // two processes.
    waitpid(child, &status, 0);
    // Whatever the writer reported before it died is still in the pipe.
    for (int next = 0; read(reports[0], &next, sizeof next) == sizeof next;) {
      reported = next;
    }
    close(reports[0]);
    ASSERT_TRUE(childSaved) << "the writer exited with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    // Proves that the signal ended the writer, and not one of its own exits.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_GT(reported, lastSeen);
    lastSeen = reported;

    engine::StoreOpenResult reopened = engine::DeviceStore::Open(file);
    ASSERT_TRUE(reopened.store.has_value()) << reopened.error;
    ASSERT_TRUE(reopened.movedAside.empty()) << "the store was damaged";
    CPlayerPrefs::Open(*reopened.store, prefstest::TestSalts());
    // With 7 as the last report, 7 or 8 may be stored: the writer can die between the return of
    // Save and its report.
    const int generation = CPlayerPrefs::GetInt("generation", 0);
    // The save after the last report may have completed before the kill, never more.
    EXPECT_TRUE(generation == reported || generation == reported + 1)
        << "stored generation " << generation << ", last completed save " << reported;
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", -1), generation);
    EXPECT_EQ(CPlayerPrefs::GetString("achievement_first_win", ""), Record(generation));
    EXPECT_EQ(CPlayerPrefs::GetLong("total_score", -1), std::int64_t{generation} * 1'000'000'007);
    EXPECT_EQ(CPlayerPrefs::GetFloat("volume", -1.0f), static_cast<float>(generation) / 4.0f);
    // The default is the opposite of the expected value, so a missing key fails the check too.
    EXPECT_EQ(CPlayerPrefs::GetBool("music_enabled", generation % 2 == 0), generation % 2 == 1);
    EXPECT_EQ(CPlayerPrefs::GetDouble("ask_rate_time", -1.0), generation + 0.5);
    int mixed = 0;
    for (int i = 0; i < FILLER_KEYS; ++i) {
      // Counts the mismatches, so a mixed store gives one failure with a number in place of up to
      // 120 failures.
      mixed += CPlayerPrefs::GetString("filler_" + std::to_string(i), "") != Filler(i, generation);
    }
    EXPECT_EQ(mixed, 0) << "values not of generation " << generation;
    // The store belongs to this round's `reopened`, so CPlayerPrefs lets go of it before the round
    // ends.
    CPlayerPrefs::Close();
  }
}

}  // namespace
