/*
 * Runs the prefs command in-process on a store in a temporary folder and checks its exit code and
 * both output streams. The tests work from two sides: Prefs runs the command as a user would, and
 * WithGameStore opens the same file through the game's own classes, to prepare values or to see
 * what the command left behind. The two take turns, and what one side writes must be in the file
 * before the other opens it. The last test stands apart and checks how the data folder is chosen.
 */
#include "app/PrefsCommand.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <fstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/GameFolders.h"
#include "engine/storage/DeviceStore.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// What one run left behind. In these tests code 0 means done, 1 means that the request was
// understood but not met, and 2 means a usage error or a value that does not fit its type.
struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

class PrefsCommandTest : public ::testing::Test {
 protected:
  CommandRun Prefs(std::vector<std::string> args) {
    // The folder option goes before the subcommand: {"list"} becomes {"--data-dir", folder,
    // "list"}. The vector is a copy, so the caller's arguments stay as they were.
    args.insert(args.begin(), {"--data-dir", dir.Path().string()});
    std::ostringstream out;
    std::ostringstream err;
    const int code = app::RunPrefsCommand(args, out, err);
    return {code, out.str(), err.str()};
  }

  // Runs `use` on the store as the game opens it, with the game's salts.
  template <class Use>
  void WithGameStore(Use use) {
    const SettingsLoadResult settings = Settings::Load(Settings::SourceTreeFile());
    // A failed ASSERT returns from this helper alone: `use` is then not run, the failure is
    // reported and the test carries on.
    ASSERT_TRUE(settings.settings) << settings.error;
    engine::StoreOpenResult opened = engine::DeviceStore::Open(dir / engine::DeviceStore::FILE_NAME);
    ASSERT_TRUE(opened.store) << opened.error;
    CPlayerPrefs::Open(*opened.store, settings.settings->Store());
    use(*opened.store);
    // Saving comes before closing, so that the next command run, which opens the file anew, finds
    // what `use` has set.
    EXPECT_TRUE(CPlayerPrefs::Save());
    CPlayerPrefs::Close();
  }

  engine::testing::TempDir dir;
};

TEST_F(PrefsCommandTest, SetAndGetWorkOnTheGamesOwnStoredFormForEveryType) {
  // The printed text is kept apart from the value given because they can differ: a bool set as "1"
  // is printed as "true".
  struct Case {
    std::string key;
    std::string type;
    std::string value;
    std::string printed;
  };
  // The long is -(2^53 + 1), which a double cannot hold; a detour through one would print
  // -9007199254740992. The float must come back as 0.1, without the digits its binary form would
  // add.
  const std::vector<Case> cases = {
      {"coins", "int", "25", "25"},
      {"total_score", "long", "-9007199254740993", "-9007199254740993"},
      {"volume", "float", "0.1", "0.1"},
      {"player_name", "string", "Rubin — 宝石", "Rubin — 宝石"},
      {"music_enabled", "bool", "false", "false"},
      {"sound_enabled", "bool", "1", "true"},
      {"ask_rate_time", "double", "1700000000.5", "1700000000.5"},
  };
  // Setting and getting are separate runs, so the value has to pass through the stored file and
  // not just through memory.
  for (const Case& c : cases) {
    const CommandRun set = Prefs({"set", c.key, c.value, "--type", c.type});
    EXPECT_EQ(set.code, 0) << c.key << ": " << set.err;
    const CommandRun get = Prefs({"get", c.key, "--type", c.type});
    EXPECT_EQ(get.code, 0) << c.key << ": " << get.err;
    EXPECT_EQ(get.out, c.printed + "\n");
  }
  // The fallbacks passed here differ from the expected values, 10 against 25 and true against
  // false, so a key the game cannot find or decode fails the check. The raw reads show the two
  // forms: the double lies there as plain text, the int does not.
  WithGameStore([](engine::DeviceStore& raw) {
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
    EXPECT_EQ(CPlayerPrefs::GetString("player_name", ""), "Rubin — 宝石");
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
    EXPECT_EQ(raw.GetString("ask_rate_time", ""), "1700000000.5");
    EXPECT_NE(raw.GetString("coins", ""), "25") << "stored protected";
  });
}

TEST_F(PrefsCommandTest, ListShowsEveryKeyDecodedWithItsForm) {
  // Writes through both doors: the game's preferences for the protected and double entries, the
  // raw store for a bare int and a plain string.
  WithGameStore([](engine::DeviceStore& raw) {
    CPlayerPrefs::SetInt("coins", 12);
    CPlayerPrefs::SetString("achievement_first_win", "{\"id\":\"first_win\"}\n\tend");
    CPlayerPrefs::SetDouble("ask_rate_time", 2.5);
    raw.SetInt("videoclick", 3);
    raw.SetString("game_config_1", "{\"adPeriod\": 45}");
  });
  const CommandRun list = Prefs({"list"});
  EXPECT_EQ(list.code, 0) << list.err;
  // Rows come out in key order, not in the order of writing. The newline and tab inside the
  // achievement are printed as \n and \t, which keeps one entry on one row and its columns
  // countable.
  EXPECT_EQ(list.out,
            "achievement_first_win\tprotected\t{\"id\":\"first_win\"}\\n\\tend\n"
            "ask_rate_time\tplain\t2.5\n"
            "coins\tprotected\t12\n"
            "game_config_1\tplain\t{\"adPeriod\": 45}\n"
            "videoclick\tint\t3\n");
  EXPECT_EQ(list.err, "");
}

TEST_F(PrefsCommandTest, PlainReadsAndWritesTheCachedConfigurationInTheClear) {
  EXPECT_EQ(Prefs({"set", "game_config_1", "{\"adPeriod\": 45}", "--type", "string", "--plain"}).code, 0);
  const CommandRun get = Prefs({"get", "game_config_1", "--type", "string", "--plain"});
  EXPECT_EQ(get.out, "{\"adPeriod\": 45}\n");
  // Reading through the raw store proves that --plain wrote the text itself; a set and get that
  // both encoded it would have passed the check above.
  WithGameStore([](engine::DeviceStore& raw) { EXPECT_EQ(raw.GetString("game_config_1", ""), "{\"adPeriod\": 45}"); });
}

TEST_F(PrefsCommandTest, AbsentUnreadableAndBadValuesFailWithAMessageAndChangeNothing) {
  const CommandRun absent = Prefs({"get", "player_name", "--type", "string"});
  EXPECT_EQ(absent.code, 1);
  EXPECT_NE(absent.err.find("no value is saved under \"player_name\""), std::string::npos) << absent.err;

  // Written past the preferences layer, this text is not in the protected form, so the key exists
  // but cannot be decoded. That is told apart from an absent key by the message, not by the code,
  // which is 1 for both.
  WithGameStore([](engine::DeviceStore& raw) { raw.SetString("coins", "garbage!"); });
  const CommandRun unreadable = Prefs({"get", "coins", "--type", "int"});
  EXPECT_EQ(unreadable.code, 1);
  EXPECT_NE(unreadable.err.find("cannot be read"), std::string::npos) << unreadable.err;

  // Trailing letters, a number above the 32-bit limit of 2147483647, a word that is no bool, an
  // empty number and a byte that is not valid UTF-8.
  for (const auto& [value, type] : std::vector<std::pair<std::string, std::string>>{
           {"12abc", "int"}, {"3000000000", "int"}, {"yes", "bool"}, {"", "double"}, {"\xff", "string"}}) {
    const CommandRun bad = Prefs({"set", "coins", value, "--type", type});
    EXPECT_EQ(bad.code, 2) << value;
    EXPECT_NE(bad.err.find("is not a " + type + " value"), std::string::npos) << bad.err;
  }
  // The bad text from before is still there, so none of the five refused writes touched the key.
  WithGameStore([](engine::DeviceStore& raw) { EXPECT_EQ(raw.GetString("coins", ""), "garbage!"); });
}

TEST_F(PrefsCommandTest, AKeyThatIsNotSavedTellsWhatTheGameReadsForIt) {
  WithGameStore([](engine::DeviceStore&) { CPlayerPrefs::SetInt("unlocked_level", 3); });
  // The default depends on the key and, for the boosters, on a pattern: booster_3_number has one,
  // booster_x_number does not. The messages are searched for as parts of the output, so some leave
  // out the key.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"get", "coins", "--type", "int"}, "\"coins\" is not saved; the game reads 10\n"},
      {{"get", "current_level", "--type", "int"}, "\"current_level\" is not saved; the game reads 1\n"},
      {{"get", "booster_3_number", "--type", "int"}, "\"booster_3_number\" is not saved; the game reads 2\n"},
      {{"get", "show_tip_level_12", "--type", "bool"}, "\"show_tip_level_12\" is not saved; the game reads false\n"},
      {{"get", "music_enabled", "--type", "bool"}, "\"music_enabled\" is not saved; the game reads true\n"},
      {{"get", "is_guide_SwitchBalls_done", "--type", "bool"}, "is not saved; the game reads false\n"},
      {{"get", "android_version", "--type", "string"}, "\"android_version\" is not saved; the game reads \"1.0\"\n"},
      {{"get", "rewarded_video_time", "--type", "double"}, "is not saved; the game reads 0\n"},
      {{"get", "facebook_daychange_level", "--type", "int"}, "is not saved; the game reads -1\n"},
      // The caller gives the default of a star count, and "booster_x_number" is no booster.
      {{"get", "num_star_level_3", "--type", "int"}, "no value is saved under \"num_star_level_3\"\n"},
      {{"get", "booster_x_number", "--type", "int"}, "no value is saved under \"booster_x_number\"\n"},
  };
  for (const auto& [args, message] : cases) {
    const CommandRun run = Prefs(args);
    EXPECT_EQ(run.code, 1) << args[1];
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
}

TEST_F(PrefsCommandTest, ReadingAFolderWithNoSavedGameCreatesNothing) {
  // Two levels that do not exist, so that the check on the upper one catches a command that
  // creates any part of the path.
  const std::filesystem::path missing = dir / "never" / "played";
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"get", "coins", "--type", "int"}, {"list"}}) {
    // Built by hand because Prefs would put in the fixture's own folder.
    std::vector<std::string> full = {"--data-dir", missing.string()};
    full.insert(full.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int code = app::RunPrefsCommand(full, out, err);
    // An empty listing is a success, while a value that is not there is a failure, although both
    // tell on the error stream what they found.
    EXPECT_EQ(code, args[0] == "list" ? 0 : 1) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(args[0] == "list" ? "no game is saved in" : "the game reads 10"), std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "never")) << args[0];
  }
}

TEST_F(PrefsCommandTest, ListMarksRowsThatTheGameCannotReadWithWhatIsWrong) {
  // Opening the store through the game comes first: it leaves the file with the entries table that
  // the raw inserts need.
  WithGameStore([](engine::DeviceStore&) { CPlayerPrefs::SetInt("coins", 12); });
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / engine::DeviceStore::FILE_NAME).c_str(), &db), SQLITE_OK);
    // The rows go in by SQL to get contents that do not match their kind. As the listing shows, 3
    // is a string entry, 1 an int entry and 7 is unknown; 4294967296 is 2^32, one more than 32
    // bits can hold.
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT INTO entries VALUES ('no_value', 3, NULL);"
                           "INSERT INTO entries VALUES ('odd_kind', 7, 'x');"
                           "INSERT INTO entries VALUES ('text_in_int', 1, 'twelve');"
                           "INSERT INTO entries VALUES ('too_big', 1, 4294967296);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const CommandRun list = Prefs({"list"});
  EXPECT_EQ(list.code, 0) << list.err;
  // One bad row does not stop the listing or change its exit code: the sound coins row is still
  // decoded and each bad one gives its reason in the value's place.
  EXPECT_EQ(list.out,
            "coins\tprotected\t12\n"
            "no_value\tunreadable\ta string entry holding no value\n"
            "odd_kind\tunreadable\tunknown kind 7\n"
            "text_in_int\tunreadable\tan int entry holding a text\n"
            "too_big\tunreadable\tan int entry holding an integer beyond 32 bits\n");
  const CommandRun get = Prefs({"get", "no_value", "--type", "string"});
  EXPECT_EQ(get.code, 1);
  EXPECT_NE(get.err.find("the entry saved under \"no_value\" is not read by the game (a string entry holding no value)"),
            std::string::npos)
      << get.err;
  const CommandRun coins = Prefs({"get", "text_in_int", "--type", "int"});
  EXPECT_NE(coins.err.find("(an int entry holding a text)"), std::string::npos) << coins.err;
}

TEST_F(PrefsCommandTest, ADamagedStoreIsReportedOnceWithWhatIsWrong) {
  std::filesystem::create_directories(dir.Path());
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the command opens it. A run of 4096 x's has no SQLite header.
  std::ofstream(dir / engine::DeviceStore::FILE_NAME, std::ios::binary) << std::string(4096, 'x');
  const CommandRun list = Prefs({"list"});
  EXPECT_EQ(list.code, 0) << list.err;
  int mentions = 0;
  // Each search starts one past the last find, so the loop moves on and ends at npos; a second
  // report of the same damage would make the count 2.
  for (auto at = list.err.find("damaged"); at != std::string::npos; at = list.err.find("damaged", at + 1)) ++mentions;
  EXPECT_EQ(mentions, 1) << list.err;
  EXPECT_NE(list.err.find("moved it to"), std::string::npos) << list.err;
}

TEST_F(PrefsCommandTest, ResetAsksForYesThenDeletesEverything) {
  WithGameStore([](engine::DeviceStore&) {
    CPlayerPrefs::SetInt("coins", 40);
    CPlayerPrefs::SetInt("unlocked_level", 9);
  });
  const CommandRun asked = Prefs({"reset"});
  EXPECT_EQ(asked.code, 1);
  EXPECT_NE(asked.err.find("--yes"), std::string::npos);
  // The fallback is 10, so reading 40 shows that the refused reset deleted nothing.
  WithGameStore([](engine::DeviceStore&) { EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 40); });

  const CommandRun reset = Prefs({"reset", "--yes"});
  EXPECT_EQ(reset.code, 0) << reset.err;
  WithGameStore([](engine::DeviceStore& raw) {
    EXPECT_FALSE(raw.HasKey("coins"));
    EXPECT_FALSE(raw.HasKey("unlocked_level"));
  });
  EXPECT_EQ(Prefs({"list"}).out, "");
}

TEST_F(PrefsCommandTest, UsageErrorsExitWithTwoAndHelpWithZero) {
  // No command, a get without its type, an unknown type, a set without its value and an unknown
  // command. They bypass Prefs, which would add a folder and leave no argument list empty.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"get", "coins"}, {"get", "coins", "--type", "number"}, {"set", "coins", "--type", "int"}, {"frobnicate"}}) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunPrefsCommand(args, out, err), 2) << args.size();
    EXPECT_NE(err.str().find("chainburst prefs"), std::string::npos);
  }
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(app::RunPrefsCommand({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("list"), std::string::npos);
}

TEST(GameFoldersTest, DataFolderIsTheGivenOneOrThePlayersOwn) {
  EXPECT_EQ(app::ResolveDataFolder(std::string("/tmp/saves")).folder, std::filesystem::path("/tmp/saves"));
  // An empty folder name is refused; it is not the same as nullopt, which below asks for the
  // player's own folder.
  EXPECT_FALSE(app::ResolveDataFolder(std::string()).folder);

  const engine::testing::TempDir home;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  const app::DataFolderResult own = app::ResolveDataFolder(std::nullopt);
  // The environment is put back before the ASSERT, which could leave the test early and hand the
  // temporary folder on to later tests. A variable that was not set is removed, not set to an
  // empty text.
  previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(own.folder) << own.error;
  // A search backwards from position 0 can match at the start alone, so this checks that the path
  // begins with the home folder.
  EXPECT_EQ(own.folder->string().rfind(home.Path().string(), 0), 0u) << *own.folder;
  EXPECT_NE(own.folder->string().find("Chainburst"), std::string::npos);
}

}  // namespace
