/*
 * Checks what DeviceStore::Open does with a file it cannot use as a store. Bad content is moved
 * aside under a new name and an empty store takes its place, while a locked file or an unusable
 * path gives an error and leaves everything where it was. The tests prepare the file through a
 * normal store, raw bytes or a separate SQLite connection, close that, and then look at the open
 * result and at the folder.
 */
#include "engine/storage/DeviceStore.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/storage/StoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using storetest::LogCapture;
using storetest::OpenStore;
using storetest::RawConnection;
using storetest::ReadFile;
using storetest::WriteFile;

// With 200 bytes each, the values alone take 80,000 bytes, about twenty pages of 4096.
constexpr int KEY_COUNT = 400;

// A store spread over many pages, so cutting it short loses real content.
void WriteFullStore(const std::filesystem::path& file) {
  // The store is closed when this function returns, so the caller can then read and rewrite the
  // file as plain bytes.
  DeviceStore store = OpenStore(file);
  for (int i = 0; i < KEY_COUNT; ++i) {
    store.SetString("achievement_" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  }
  ASSERT_TRUE(store.Save());
}

// Makes the same bytes on every run: 13, 110, 207, then 304 cut to 48. They do not begin with the
// SQLite header, so the file cannot pass for a database.
std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>(i * 97 + 13);
  }
  return bytes;
}

// One way to break a file: apply gets the bytes of an intact store and returns the bytes to write
// in their place.
struct Damage {
  std::string_view name;
  std::function<std::string(const std::string& intact)> apply;
};

class DeviceStoreDamageTest : public ::testing::Test {
protected:
  testing::TempDir dir;
  // Built from dir, so it must stay declared after it; members are initialised in the order of
  // declaration.
  std::filesystem::path file = dir / DeviceStore::FILE_NAME;
};

TEST_F(DeviceStoreDamageTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  constexpr std::size_t PAGE = 4096;
  // Filled in anew for each case once the store exists. The last entry captures it by reference
  // because the table is built before the value is known.
  std::int64_t indexRoot = 0;
  // The cases run from no database at all to a file with a single bad page. The cut at 50 bytes
  // falls inside the 100 byte SQLite header, and the later cuts leave the header whole but lose
  // pages.
  const Damage damages[] = {
      {"garbage bytes", [](const std::string&) { return Garbage(4096); }},
      {"text file", [](const std::string&) { return std::string("coins=100\ncurrent_level=3\n"); }},
      {"cut inside the header", [](const std::string& intact) { return intact.substr(0, 50); }},
      {"cut to the first page", [](const std::string& intact) { return intact.substr(0, PAGE); }},
      {"cut in half", [](const std::string& intact) { return intact.substr(0, intact.size() / 2); }},
      {"last page missing", [](const std::string& intact) { return intact.substr(0, intact.size() - PAGE); }},
      // Reading every entry does not touch the key index; only a check of the whole file
      // finds it broken before a later save trips over it.
      {"key index wiped",
       [&indexRoot](const std::string& intact) {
         std::string damaged = intact;
         // SQLite numbers pages from 1, so root page 3, for example, starts at byte 8192. Exactly
         // one page is zeroed and the file keeps its length.
         damaged.replace(static_cast<std::size_t>(indexRoot - 1) * PAGE, PAGE, PAGE, '\0');
         return damaged;
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Clears out the store and the moved file of the previous case, so each case starts from an
    // empty folder.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    WriteFullStore(file);
    {
      // Scoped so that this connection is closed before the file is replaced below.
      RawConnection raw(file);
      ASSERT_EQ(raw.QueryInt("PRAGMA page_size"), static_cast<std::int64_t>(PAGE));
      indexRoot = raw.QueryInt("SELECT rootpage FROM sqlite_master WHERE type = 'index'");
      // Page 1 holds the file header and the schema; wiping that would be a different kind of
      // damage.
      ASSERT_GT(indexRoot, 1);
    }
    const std::string damaged = damage.apply(ReadFile(file));
    WriteFile(file, damaged);

    LogCapture log;
    StoreOpenResult opened = DeviceStore::Open(file);
    ASSERT_TRUE(opened.store.has_value()) << opened.error;
    ASSERT_FALSE(opened.movedAside.empty());
    EXPECT_EQ(opened.movedAside.parent_path(), file.parent_path());
    EXPECT_TRUE(opened.movedAside.filename().string().starts_with(std::string(DeviceStore::FILE_NAME) + ".corrupt-"))
        << opened.movedAside;
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary content.
    EXPECT_TRUE(ReadFile(opened.movedAside) == damaged) << "the damaged file must be kept as it was";
    EXPECT_FALSE(opened.store->HasKey("achievement_0"));
    EXPECT_NE(log.Text().find(file.string()), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find(opened.movedAside.string()), std::string::npos) << log.Text();

    // The replacement must be a working store, not just an empty one: a value has to survive a
    // save, a close and a new open.
    opened.store->SetInt("coins", 10);
    EXPECT_TRUE(opened.store->Save());
    opened.store.reset();
    EXPECT_EQ(OpenStore(file).GetInt("coins", 0), 10);
  }
}

TEST_F(DeviceStoreDamageTest, EachDamagedFileGetsItsOwnName) {
  // Two resets within the same second must not overwrite the first kept file.
  WriteFile(file, Garbage(4096));
  // The result is a temporary, so the new store is closed at the end of this statement, before the
  // path is overwritten again.
  const std::filesystem::path first = DeviceStore::Open(file).movedAside;
  WriteFile(file, Garbage(8192));
  const std::filesystem::path second = DeviceStore::Open(file).movedAside;
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  // The two sizes tell which content ended up under which name.
  EXPECT_EQ(ReadFile(first).size(), 4096u);
  EXPECT_EQ(ReadFile(second).size(), 8192u);
}

TEST_F(DeviceStoreDamageTest, DatabaseOfAnotherShapeIsMovedAside) {
  {
    RawConnection raw(file);
    // This is a sound SQLite file, so only a look at the table's columns can show that it is not a
    // store.
    ASSERT_EQ(raw.Exec("CREATE TABLE entries (name TEXT, score INTEGER)"), SQLITE_OK);
  }
  const StoreOpenResult opened = DeviceStore::Open(file);
  ASSERT_TRUE(opened.store.has_value()) << opened.error;
  EXPECT_FALSE(opened.movedAside.empty());
  EXPECT_TRUE(std::filesystem::exists(opened.movedAside));
}

// Failures that say nothing about the file's content must never move it.
TEST_F(DeviceStoreDamageTest, LockedStoreFailsToOpenAndIsLeftAlone) {
  {
    DeviceStore store = OpenStore(file);
    store.SetInt("coins", 500);
    ASSERT_TRUE(store.Save());
  }
  {
    RawConnection other(file);
    // The lock is held by a second connection for the whole Open call; closing that connection
    // ends the transaction.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    const StoreOpenResult opened = DeviceStore::Open(file);
    EXPECT_FALSE(opened.store.has_value());
    EXPECT_FALSE(opened.error.empty());
    EXPECT_TRUE(opened.movedAside.empty());
  }
  // A single entry means that no moved copy or other extra file was left beside the store.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
  EXPECT_EQ(OpenStore(file).GetInt("coins", 0), 500);
}

TEST_F(DeviceStoreDamageTest, UnusablePathsAreReportedWithoutTouchingAnything) {
  // Two paths that cannot be opened: one is itself a folder, the other runs through a plain file
  // as if it were a folder.
  const std::filesystem::path folderInTheWay = dir / "folder";
  std::filesystem::create_directories(folderInTheWay / "inside");
  const std::filesystem::path fileAsFolder = dir / "plain-file";
  WriteFile(fileAsFolder, "keep me");

  for (const std::filesystem::path& path : {folderInTheWay, fileAsFolder / DeviceStore::FILE_NAME}) {
    const StoreOpenResult opened = DeviceStore::Open(path);
    EXPECT_FALSE(opened.store.has_value()) << path;
    EXPECT_NE(opened.error.find("cannot"), std::string::npos) << opened.error;
    EXPECT_TRUE(opened.movedAside.empty()) << path;
  }
  // The nested folder and the file's text show that neither obstacle was moved, emptied or
  // replaced.
  EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay / "inside"));
  EXPECT_EQ(ReadFile(fileAsFolder), "keep me");
}

}  // namespace
}  // namespace engine
