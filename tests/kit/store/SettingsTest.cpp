/*
 * Feeds JSON text to Settings::Parse and files to Settings::Load, and checks that the result holds
 * either settings or an error naming the source and the faulty key. The store section becomes
 * typed fields, while the other sections are handed on as raw JSON. Tests check the result before
 * reading through it, because a failed load leaves settings empty.
 */
#include "kit/store/Settings.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

// The salt is negative to show that the sign is kept. The 26 hex digits give 13 bytes whose values
// equal their indexes, so a shifted or reordered byte shows up.
const char* const GOOD =
    R"({"store": {"salt": -5, "derivationSalt": "000102030405060708090a0b0c"}, "remoteConfig": {"a": 1}})";

TEST(SettingsTest, ReadsTheStoreSaltsAndKeepsOtherSectionsForTheLayersAbove) {
  const SettingsLoadResult loaded = Settings::Parse(GOOD, "test.json");
  ASSERT_TRUE(loaded.settings) << loaded.error;
  EXPECT_EQ(loaded.settings->Store().salt, -5);
  EXPECT_EQ(loaded.settings->Store().derivationSalt[0], 0x00);
  EXPECT_EQ(loaded.settings->Store().derivationSalt[12], 0x0c);
  EXPECT_EQ(loaded.settings->Section("remoteConfig").at("a"), 1);
  // A section left out of the text reads as null and does not make the load fail.
  EXPECT_TRUE(loaded.settings->Section("gameVersion").is_null());
}

TEST(SettingsTest, StoreSwitchesDefaultToTheGamesOwnAndCanMatchAnExistingStore) {
  const SettingsLoadResult defaults = Settings::Parse(GOOD, "test.json");
  ASSERT_TRUE(defaults.settings) << defaults.error;
  EXPECT_TRUE(defaults.settings->Store().useRijndael);
  EXPECT_FALSE(defaults.settings->Store().useHashKey);
  EXPECT_FALSE(defaults.settings->Store().useXor);

  // Each switch is set opposite to its default, so a key that was ignored would fail here.
  const SettingsLoadResult set = Settings::Parse(
      R"({"store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c", "useRijndael": false,
                    "useHashKey": true, "useXor": true}})",
      "test.json");
  ASSERT_TRUE(set.settings) << set.error;
  EXPECT_FALSE(set.settings->Store().useRijndael);
  EXPECT_TRUE(set.settings->Store().useHashKey);
  EXPECT_TRUE(set.settings->Store().useXor);
}

TEST(SettingsTest, AFileThatCannotServeGivesNoSettingsAndNamesTheProblem) {
  struct Case {
    std::string text;
    std::string named;
  };
  // 2147483648 is one past the largest signed 32-bit integer, the 22 digits give 11 bytes instead
  // of 13, and useXor gets a number where a boolean is needed. Key names are matched exactly, so
  // useHashkey is refused rather than silently leaving useHashKey at its default.
  const std::vector<Case> cases = {
      {"not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({})", "\"store\""},
      {R"({"store": {"derivationSalt": "000102030405060708090a0b0c"}})", "\"store.salt\""},
      {R"({"store": {"salt": 2147483648, "derivationSalt": "000102030405060708090a0b0c"}})", "\"store.salt\""},
      {R"({"store": {"salt": 1.5, "derivationSalt": "000102030405060708090a0b0c"}})", "\"store.salt\""},
      {R"({"store": {"salt": 1}})", "\"store.derivationSalt\""},
      {R"({"store": {"salt": 1, "derivationSalt": "0001020304050607080900"}})", "\"store.derivationSalt\""},
      {R"({"store": {"salt": 1, "derivationSalt": "zz0102030405060708090a0b0c"}})", "\"store.derivationSalt\""},
      {R"({"store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c", "useXor": 1}})", "\"store.useXor\""},
      {R"({"store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c", "useHashkey": true}})",
       "\"store.useHashkey\" is not a setting of the store"},
      {R"({"store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c", "_useXor": true}})",
       "\"store._useXor\" is not a setting of the store"},
      {R"({"store": {"salt": 1, "derivationSalt": "000102030405060708090a0b0c"}, "remoteConfg": {}})",
       "\"remoteConfg\" is not a setting of this game"},
  };
  for (const Case& c : cases) {
    const SettingsLoadResult loaded = Settings::Parse(c.text, "cfg/settings.json");
    EXPECT_FALSE(loaded.settings) << c.text;
    EXPECT_NE(loaded.error.find("cfg/settings.json"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.named), std::string::npos) << loaded.error;
  }
  const engine::testing::TempDir dir;
  // Nothing was written to the directory, so the load fails on a missing file and the error
  // carries the full path.
  const SettingsLoadResult missing = Settings::Load(dir / "settings.json");
  EXPECT_FALSE(missing.settings);
  EXPECT_NE(missing.error.find((dir / "settings.json").string()), std::string::npos) << missing.error;
}

TEST(SettingsTest, TheShippedFileLoads) {
  const SettingsLoadResult loaded = Settings::Load(Settings::SourceTreeFile());
  ASSERT_TRUE(loaded.settings) << loaded.error;
  EXPECT_TRUE(loaded.settings->Section("remoteConfig").is_object());
}

}  // namespace
