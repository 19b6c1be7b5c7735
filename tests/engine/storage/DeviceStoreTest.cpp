/*
 * Checks the key-value store against a real file in a temporary folder. A typical test writes
 * through one store inside a block, saves, lets the block's end close it, then reads through a
 * second store on the same path, so the values must have come from disk and not from memory. The
 * getters take a default, and the tests pick defaults that differ from the stored value, so a lost
 * entry shows up as a mismatch. One test also counts rows through a separate SQLite connection.
 */
#include "engine/storage/DeviceStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/storage/StoreTestSupport.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using storetest::OpenStore;
using storetest::RawConnection;

// Members are initialised in declaration order, so dir must stay above file, whose initialiser
// uses it. Each test gets a fresh fixture and with it a fresh folder.
class DeviceStoreTest : public ::testing::Test {
protected:
  DeviceStore Reopen() { return OpenStore(file); }

  testing::TempDir dir;
  std::filesystem::path file = dir / DeviceStore::FILE_NAME;
};

TEST_F(DeviceStoreTest, ValuesOfEveryTypePersistAcrossReopen) {
  {
    // The inner block ends this store's life before the next one opens the same file; without it
    // both would be open at once.
    DeviceStore store = Reopen();
    store.SetInt("coins", 1250);
    // The two ends of the 32-bit range catch a narrowing or a lost sign on the way to the file and
    // back.
    store.SetInt("lowest", std::numeric_limits<std::int32_t>::min());
    store.SetInt("highest", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("volume", 0.75f);
    store.SetString("name", "Th\u1ea1ch Sanh");
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  EXPECT_EQ(store.GetInt("coins", 0), 1250);
  EXPECT_EQ(store.GetInt("lowest", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetInt("highest", 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.75f);
  EXPECT_EQ(store.GetString("name", ""), "Th\u1ea1ch Sanh");
  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(DeviceStoreTest, AbsentKeyReturnsTheDefaultAndCreatesNothing) {
  {
    DeviceStore store = Reopen();
    EXPECT_EQ(store.GetInt("coins", 10), 10);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("version", "1.0"), "1.0");
    EXPECT_FALSE(store.HasKey("coins"));
    // Save must also succeed when there is nothing to write. The store opened afterwards shows
    // that the reads with defaults left no entry behind.
    EXPECT_TRUE(store.Save());
  }
  EXPECT_FALSE(Reopen().HasKey("coins"));
}

TEST_F(DeviceStoreTest, SettingAnotherTypeReplacesTheValueAndOtherTypesReadAsDefault) {
  {
    DeviceStore store = Reopen();
    // Each key changes type once before the save: a goes from int to string, b from string to
    // float, c from float to int. A key holds one value of one type, so the later call wins.
    store.SetInt("a", 5);
    store.SetString("a", "five");
    store.SetString("b", "text");
    store.SetFloat("b", 2.5f);
    store.SetFloat("c", 1.5f);
    store.SetInt("c", 7);
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  EXPECT_EQ(store.GetString("a", "?"), "five");
  // Reading with the wrong type gives the caller's default and no conversion: a holds "five", so
  // GetInt returns -1.
  EXPECT_EQ(store.GetInt("a", -1), -1);
  EXPECT_EQ(store.GetFloat("a", -1.0f), -1.0f);
  EXPECT_EQ(store.GetFloat("b", 0.0f), 2.5f);
  EXPECT_EQ(store.GetString("b", "?"), "?");
  EXPECT_EQ(store.GetInt("c", 0), 7);
  EXPECT_EQ(store.GetFloat("c", -1.0f), -1.0f);
}

TEST_F(DeviceStoreTest, EmptyStringIsAValueNotAnAbsence) {
  {
    DeviceStore store = Reopen();
    store.SetString("empty", "");
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  EXPECT_TRUE(store.HasKey("empty"));
  // The default differs from the stored text, so a store that treated an empty string as absent
  // would return "default" here.
  EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST_F(DeviceStoreTest, DeletionsPersistAfterSave) {
  {
    DeviceStore store = Reopen();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    EXPECT_TRUE(store.Save());
    // The first Save has already put b on disk, so this deletion has to remove a stored entry and
    // not just a pending one.
    store.DeleteKey("b");
    // Deleting a key that was never set must neither fail nor spoil the following Save.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  EXPECT_EQ(store.GetInt("a", 0), 1);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("c", 0), 3);
}

TEST_F(DeviceStoreTest, DeleteAllPersistsAfterSaveAndKeepsLaterValues) {
  {
    DeviceStore store = Reopen();
    store.SetInt("a", 1);
    store.SetString("b", "two");
    EXPECT_TRUE(store.Save());
    // The order matters: a and b are already on disk, then everything is deleted, then a is set
    // anew. After the second Save a must be 10, not 1, and b must stay gone, so the deletion has
    // to take effect before the later values.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("a", 10);
    store.SetInt("c", 3);
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  EXPECT_EQ(store.GetInt("a", 0), 10);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetInt("c", 0), 3);
}

TEST_F(DeviceStoreTest, ChangesNotSavedAreDroppedWhenTheStoreCloses) {
  {
    DeviceStore store = Reopen();
    store.SetInt("kept", 1);
    store.SetInt("deleted", 2);
    EXPECT_TRUE(store.Save());
  }
  {
    // This store makes one change of each kind, an overwrite, a new key and a deletion, and closes
    // without Save. The next block expects the state of the last Save: 1, absent and 2.
    DeviceStore store = Reopen();
    store.SetInt("kept", 99);
    store.SetString("new", "x");
    store.DeleteKey("deleted");
  }
  {
    const DeviceStore store = Reopen();
    EXPECT_EQ(store.GetInt("kept", 0), 1);
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_EQ(store.GetInt("deleted", 0), 2);
  }
  {
    // An unsaved DeleteAll must be dropped in the same way as single changes.
    DeviceStore store = Reopen();
    store.DeleteAll();
  }
  EXPECT_EQ(Reopen().GetInt("kept", 0), 1);
}

TEST_F(DeviceStoreTest, KeysAndValuesWithSqlMetacharactersAreStoredVerbatim) {
  // The keys include quotes, wildcards, parameter markers and the empty string. The nul key passes
  // its length of 10, because building it from the bare literal would stop at the nul and keep
  // three characters.
  const std::vector<std::string> keys = {
      "'",
      "\"",
      "'; DROP TABLE entries; --",
      "x' OR '1'='1",
      "%",
      "_",
      "\\",
      "?1",
      ":key",
      "@key",
      "$key",
      "",
      std::string("nul\0inside", 10),
      "Th\u1ea1ch Sanh \U0001F600",
      std::string(1000, 'k'),
  };
  {
    DeviceStore store = Reopen();
    for (const std::string& key : keys) {
      // The value carries SQL text as well and repeats the key, so two keys that got mixed up
      // would return each other's text.
      store.SetString(key, "value of " + key + "'); DELETE FROM entries; --");
    }
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  for (const std::string& key : keys) {
    EXPECT_EQ(store.GetString(key, "absent"), "value of " + key + "'); DELETE FROM entries; --") << key;
  }
  RawConnection raw(file);
  // The row count shows that no two keys collapsed into one and no extra rows appeared. QueryInt
  // gives -1 when the query fails, which can't equal a size.
  EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM entries"), static_cast<std::int64_t>(keys.size()));
}

TEST_F(DeviceStoreTest, FloatsComeBackBitForBit) {
  const float values[] = {
      0.1f,
      1.0f / 3.0f,
      0.0f,
      -0.0f,
      3.14159265f,
      16777215.0f,
      -123456.789f,
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::epsilon(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
  };
  {
    DeviceStore store = Reopen();
    for (std::size_t i = 0; i < std::size(values); ++i) {
      store.SetFloat("f" + std::to_string(i), values[i]);
    }
    // NaN stays out of the table because its check is weaker: the test asks for some NaN back, not
    // for the same bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(store.Save());
  }
  const DeviceStore store = Reopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const float read = store.GetFloat("f" + std::to_string(i), 42.0f);
    // Comparing bits is stricter than ==, which takes 0.0f and -0.0f as equal although their
    // patterns are 0x00000000 and 0x80000000. The default 42.0f is not in the table, so a missing
    // key fails too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i])) << values[i];
  }
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0.0f)));
}

TEST_F(DeviceStoreTest, NegativeZeroOverZeroIsSaved) {
  {
    DeviceStore store = Reopen();
    store.SetFloat("offset", 0.0f);
    EXPECT_TRUE(store.Save());
    // -0.0f == 0.0f is true, so a store that skipped writes of an equal value would keep the old
    // sign. The default 1.0f below has no sign bit and can't hide a missing key.
    store.SetFloat("offset", -0.0f);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_TRUE(std::signbit(Reopen().GetFloat("offset", 1.0f)));
}

TEST_F(DeviceStoreTest, LargeStringWithEveryByteValueRoundTrips) {
  std::string large(8u << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) {
    // Since 7 is odd, 256 neighbouring bytes within a 4096-byte block take 256 different values.
    // The second term shifts each block by one: byte 0 is 0 and byte 4096 is 28673, which is 1
    // modulo 256, so swapped neighbouring blocks would be noticed.
    large[i] = static_cast<char>(i * 7 + i / 4096);
  }
  {
    DeviceStore store = Reopen();
    store.SetString("achievement_big", large);
    EXPECT_TRUE(store.Save());
  }
  const std::string read = Reopen().GetString("achievement_big", "");
  EXPECT_EQ(read.size(), large.size());
  // A plain boolean check keeps a failure from printing two strings of 8 MiB.
  EXPECT_TRUE(read == large);
}

TEST_F(DeviceStoreTest, MissingFoldersAreCreated) {
  // Neither player nor data exists yet, so opening has to create two levels of folders.
  const std::filesystem::path nested = dir / "player" / "data" / DeviceStore::FILE_NAME;
  {
    DeviceStore store = OpenStore(nested);
    store.SetInt("current_level", 4);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
  EXPECT_EQ(OpenStore(nested).GetInt("current_level", 1), 4);
}

}  // namespace
}  // namespace engine
