/*
 * Checks that DeviceStore::Save either writes all pending changes or none, and that a failed save
 * loses nothing. Locks are taken by a second SQLite connection, in this process for saves that
 * must fail and in a forked child for waits that must succeed. The last test kills a child while
 * it saves over and over. Results are read through a newly opened store, because the store under
 * test also answers from changes not yet on disk.
 */
#include "engine/storage/DeviceStore.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/storage/StoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using storetest::LogCapture;
using storetest::OpenStore;
using storetest::RawConnection;

class DeviceStoreSaveTest : public ::testing::Test {
protected:
  testing::TempDir dir;
  std::filesystem::path file = dir / DeviceStore::FILE_NAME;
};

TEST_F(DeviceStoreSaveTest, FailedSaveKeepsEveryChangeForTheNextSave) {
  DeviceStore store = OpenStore(file);
  store.SetInt("coins", 100);
  store.SetInt("stale", 1);
  ASSERT_TRUE(store.Save());

  // Covers the three kinds of change, an overwrite, a delete and a new key, as each has to outlive
  // the failed save.
  store.SetInt("coins", 250);
  store.DeleteKey("stale");
  store.SetString("achievement_1", "{}");
  {
    RawConnection other(file);
    // SQLite locks belong to a connection, so a second one in the same process is enough to block
    // the save.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_NE(log.Text().find(file.string()), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("[error]"), std::string::npos) << log.Text();
  }
  // The store in memory goes on showing the new values, although the file still has the old ones.
  EXPECT_EQ(store.GetInt("coins", 0), 250);
  EXPECT_FALSE(store.HasKey("stale"));
  {
    const DeviceStore onDisk = OpenStore(file);
    EXPECT_EQ(onDisk.GetInt("coins", 0), 100) << "a failed save must leave the old state";
    EXPECT_TRUE(onDisk.HasKey("stale"));
  }

  // Nothing is set again before this save, so what reaches the disk can only come from the changes
  // kept after the failure.
  EXPECT_TRUE(store.Save());
  const DeviceStore onDisk = OpenStore(file);
  EXPECT_EQ(onDisk.GetInt("coins", 0), 250);
  EXPECT_FALSE(onDisk.HasKey("stale"));
  EXPECT_EQ(onDisk.GetString("achievement_1", ""), "{}");
}

// Another process that holds the file for a moment (a `prefs` command reading it) is
// waited for instead of failing the Save or the Open at once.
TEST_F(DeviceStoreSaveTest, AFileHeldBrieflyByAnotherProcessIsWaitedFor) {
  DeviceStore store = OpenStore(file);
  store.SetInt("coins", 100);
  ASSERT_TRUE(store.Save());
  // The first round tests Save and the second tests Open, each against a new child that holds the
  // lock.
  for (const bool opening : {false, true}) {
    SCOPED_TRACE(opening ? "open" : "save");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
      sqlite3* other = nullptr;
      const bool held = sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
      // Sent only after the lock attempt, so the parent cannot start its save or open too early. A
      // 0 tells it that the lock was not obtained.
      const char byte = held ? 1 : 0;
      if (write(ready[1], &byte, 1) != 1) _exit(2);
      // Holds the lock for 200 ms after the signal, so the parent meets a locked file and has to
      // wait.
      usleep(200'000);
      sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
      // Leaves with _exit so that the child does not run the test program's exit handlers or carry
      // on with the parent's tests.
      _exit(held ? 0 : 1);
    }
    // With the parent's write end closed, the read below returns 0 if the child dies early,
    // instead of blocking.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(byte, 1) << "the other process holds the file";
    if (opening) {
      const StoreOpenResult opened = DeviceStore::Open(file);
      EXPECT_TRUE(opened.store.has_value()) << opened.error;
      EXPECT_TRUE(opened.movedAside.empty());
    } else {
      store.SetInt("coins", 200);
      EXPECT_TRUE(store.Save());
    }
    int status = 0;
    // Collects the child and checks its exit code, so a holder that failed does not pass
    // unnoticed.
    waitpid(holder, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(OpenStore(file).GetInt("coins", 0), 200);
}

TEST_F(DeviceStoreSaveTest, FailedSaveKeepsAPendingDeleteAll) {
  DeviceStore store = OpenStore(file);
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  ASSERT_TRUE(store.Save());

  // The delete and the later set must both be kept, in this order. If only the set survived the
  // failure, a and b would still be on disk.
  store.DeleteAll();
  store.SetInt("c", 3);
  {
    RawConnection other(file);
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_FALSE(store.Save());
  }
  EXPECT_TRUE(store.Save());
  const DeviceStore onDisk = OpenStore(file);
  EXPECT_FALSE(onDisk.HasKey("a"));
  EXPECT_FALSE(onDisk.HasKey("b"));
  EXPECT_EQ(onDisk.GetInt("c", 0), 3);
}

// A child process saves generation after generation, every key holding the generation
// number, and is killed at some moment. Whatever the moment, the file must reopen cleanly
// with all keys from one single generation.
TEST_F(DeviceStoreSaveTest, ProcessKilledDuringSaveLeavesTheOldOrTheNewState) {
  // Each generation rewrites 300 values of more than 1500 bytes, over 450,000 bytes in all, so a
  // save takes long enough for a kill to land inside it.
  constexpr int KEYS = 300;
  const std::string filler(1500, '#');
  // Microseconds counted from the child's first complete save, spread out to hit different moments
  // of the saves that follow.
  const useconds_t delays[] = {0, 300, 1000, 2500, 5000, 9000, 15000, 30000};
  for (const useconds_t delay : delays) {
    SCOPED_TRACE("kill after " + std::to_string(delay) + " us");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      StoreOpenResult opened = DeviceStore::Open(file);
      if (!opened.store || !opened.movedAside.empty()) {
        _exit(2);
      }
      DeviceStore& store = *opened.store;
      // Goes on from the number on disk, because all delays share one file. The loop has no end of
      // its own: the child leaves through _exit or by being killed.
      for (int generation = store.GetInt("generation", 0) + 1;; ++generation) {
        for (int i = 0; i < KEYS; ++i) {
          store.SetString("key_" + std::to_string(i), std::to_string(generation) + filler);
        }
        // Saved together with the keys, so it tells which generation all of them must belong to.
        store.SetInt("generation", generation);
        if (!store.Save()) {
          _exit(3);
        }
        // Only the first save is reported; -1 marks the pipe as closed for the generations after
        // it.
        if (ready[1] >= 0) {
          // Tell the parent that one full save is on disk.
          if (write(ready[1], "s", 1) != 1) {
            _exit(4);
          }
          close(ready[1]);
          ready[1] = -1;
        }
      }
    }
    close(ready[1]);
    char signal = 0;
    // A byte means that one generation is complete. End of file, which gives 0, means that the
    // child exited before that.
    const bool childSaved = read(ready[0], &signal, 1) == 1;
    close(ready[0]);
    usleep(delay);
    // The child is killed and collected before the assertions, so a failing one does not leave it
    // running.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(childSaved) << "child exited with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    // Death by signal shows that the child was still saving, and had not stopped by itself after a
    // failed save.
    ASSERT_TRUE(WIFSIGNALED(status));

    StoreOpenResult reopened = DeviceStore::Open(file);
    ASSERT_TRUE(reopened.store.has_value()) << reopened.error;
    EXPECT_TRUE(reopened.movedAside.empty()) << "the store was damaged";
    const int generation = reopened.store->GetInt("generation", 0);
    EXPECT_GE(generation, 1);
    int mixed = 0;
    for (int i = 0; i < KEYS; ++i) {
      // Adds 1 for each key that does not match: in generation 7, every value must be "7" followed
      // by the filler. A missing key reads as empty and counts too.
      mixed += reopened.store->GetString("key_" + std::to_string(i), "") != std::to_string(generation) + filler;
    }
    EXPECT_EQ(mixed, 0) << "keys not from generation " << generation;
  }
}

}  // namespace
}  // namespace engine
