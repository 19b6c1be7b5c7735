/*
 * Runs the prefs command in-process on a temporary data folder and checks its exit code, its
 * output and what it leaves in the store. The tests also open that store through CPlayerPrefs with
 * the salts from the settings file, which shows that command and game read each other's values.
 * The two sides take turns: the game's side saves and closes before the next command runs. A last
 * test covers how the data folder is chosen.
 */
#include "app/PrefsCommand.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameFolders.h"
#include "engine/storage/DeviceStore.h"
#include "frontend/CPlayerPrefs.h"
#include "frontend/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// What one command left behind. In these tests code 0 means done, 1 that the request could not be
// met or was not confirmed, and 2 a usage error or a value that does not fit its type.
struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

class PrefsCommandTest : public ::testing::Test {
 protected:
  // Puts the data folder option ahead of the subcommand, so every run through this helper stays
  // inside the test's own folder.
  CommandRun Prefs(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", dir.Path().string()});
    std::ostringstream out;
    std::ostringstream err;
    const int code = app::RunPrefsCommand(args, out, err);
    return {code, out.str(), err.str()};
  }

  // Runs `use` on the store as the game opens it, with the game's salts.
  template <class Use>
  void WithGameStore(Use use) {
    // A failed ASSERT returns from this helper only: `use` is then not run, and the calling test
    // goes on.
    const SettingsLoadResult settings = Settings::Load(Settings::SourceTreeFile());
    ASSERT_TRUE(settings.settings) << settings.error;
    engine::StoreOpenResult opened = engine::DeviceStore::Open(dir / engine::DeviceStore::FILE_NAME);
    ASSERT_TRUE(opened.store) << opened.error;
    CPlayerPrefs::Open(*opened.store, settings.settings->Store());
    use(*opened.store);
    // Save comes before Close, and Close before `opened` leaves scope, since CPlayerPrefs works on
    // the store that `opened` holds.
    EXPECT_TRUE(CPlayerPrefs::Save());
    CPlayerPrefs::Close();
  }

  engine::testing::TempDir dir;
};

TEST_F(PrefsCommandTest, SetAndGetWorkOnTheGamesOwnStoredFormForEveryType) {
  struct Case {
    std::string key;
    std::string type;
    std::string value;
    std::string printed;
  };
  // The long is -(2^53 + 1), which a double cannot hold, so a detour through double would change
  // it. The float must print as 0.1 and not with the extra digits of its nearest binary value, and
  // a bool given as 1 is printed as true.
  const std::vector<Case> cases = {
      {"coins", "int", "25", "25"},
      {"total_score", "long", "-9007199254740993", "-9007199254740993"},
      {"volume", "float", "0.1", "0.1"},
      {"player_name", "string", "Rubin — 宝石", "Rubin — 宝石"},
      {"music_enabled", "bool", "false", "false"},
      {"sound_enabled", "bool", "1", "true"},
      {"ask_rate_time", "double", "1700000000.5", "1700000000.5"},
  };
  for (const Case& c : cases) {
    const CommandRun set = Prefs({"set", c.key, c.value, "--type", c.type});
    EXPECT_EQ(set.code, 0) << c.key << ": " << set.err;
    const CommandRun get = Prefs({"get", c.key, "--type", c.type});
    EXPECT_EQ(get.code, 0) << c.key << ": " << get.err;
    EXPECT_EQ(get.out, c.printed + "\n");
  }
  WithGameStore([](engine::DeviceStore& raw) {
    // The defaults passed here differ from the saved values, so a key the game cannot find or
    // decode fails the check.
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 10), 25);
    EXPECT_EQ(CPlayerPrefs::GetString("player_name", ""), "Rubin — 宝石");
    EXPECT_FALSE(CPlayerPrefs::GetBool("music_enabled", true));
    // This double is kept as readable text, unlike the coins below.
    EXPECT_EQ(raw.GetString("ask_rate_time", ""), "1700000000.5");
    EXPECT_NE(raw.GetString("coins", ""), "25") << "stored protected";
  });
}

TEST_F(PrefsCommandTest, ListShowsEveryKeyDecodedWithItsForm) {
  // Three values go through CPlayerPrefs and two straight into the raw store, which gives the list
  // all three forms: protected, plain and int.
  WithGameStore([](engine::DeviceStore& raw) {
    CPlayerPrefs::SetInt("coins", 12);
    CPlayerPrefs::SetString("achievement_first_win", "{\"id\":\"first_win\"}\n\tend");
    CPlayerPrefs::SetDouble("ask_rate_time", 2.5);
    raw.SetInt("videoclick", 3);
    raw.SetString("game_config_1", "{\"adPeriod\": 45}");
  });
  const CommandRun list = Prefs({"list"});
  EXPECT_EQ(list.code, 0) << list.err;
  // Lines come sorted by key, not in the order of writing. Line breaks and tabs inside a value are
  // printed as \n and \t, so each entry stays on one line with three tab-separated columns.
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
  // Read from the raw store, to show that --plain wrote the text itself and not a protected form
  // that `get` would undo.
  WithGameStore([](engine::DeviceStore& raw) { EXPECT_EQ(raw.GetString("game_config_1", ""), "{\"adPeriod\": 45}"); });
}

TEST_F(PrefsCommandTest, AbsentUnreadableAndBadValuesFailWithAMessageAndChangeNothing) {
  const CommandRun absent = Prefs({"get", "coins", "--type", "int"});
  EXPECT_EQ(absent.code, 1);
  EXPECT_NE(absent.err.find("no value is saved under \"coins\""), std::string::npos) << absent.err;

  // Written past CPlayerPrefs, so the key exists but its text is not a valid protected value. That
  // must be told apart from an absent key.
  WithGameStore([](engine::DeviceStore& raw) { raw.SetString("coins", "garbage!"); });
  const CommandRun unreadable = Prefs({"get", "coins", "--type", "int"});
  EXPECT_EQ(unreadable.code, 1);
  EXPECT_NE(unreadable.err.find("cannot be read"), std::string::npos) << unreadable.err;

  // One bad value per rule: trailing letters, a number above the int limit of 2147483647, a word
  // that is not a bool, empty text for a double, and a byte that is not valid UTF-8.
  for (const auto& [value, type] : std::vector<std::pair<std::string, std::string>>{
           {"12abc", "int"}, {"3000000000", "int"}, {"yes", "bool"}, {"", "double"}, {"\xff", "string"}}) {
    const CommandRun bad = Prefs({"set", "coins", value, "--type", type});
    EXPECT_EQ(bad.code, 2) << value;
    EXPECT_NE(bad.err.find("is not a " + type + " value"), std::string::npos) << bad.err;
  }
  // The unreadable text is still there, so neither the failed read nor the five refused writes
  // touched it.
  WithGameStore([](engine::DeviceStore& raw) { EXPECT_EQ(raw.GetString("coins", ""), "garbage!"); });
}

TEST_F(PrefsCommandTest, ResetAsksForYesThenDeletesEverything) {
  WithGameStore([](engine::DeviceStore&) {
    CPlayerPrefs::SetInt("coins", 40);
    CPlayerPrefs::SetInt("unlocked_level", 9);
  });
  const CommandRun asked = Prefs({"reset"});
  EXPECT_EQ(asked.code, 1);
  EXPECT_NE(asked.err.find("--yes"), std::string::npos);
  // Without --yes the saved 40 must survive; a deleted key would give the default 10.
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
  // In order: no subcommand, no type, an unknown type, no value and an unknown subcommand. They
  // call the command directly, as no data folder is needed to refuse them.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"get", "coins"}, {"get", "coins", "--type", "number"}, {"set", "coins", "--type", "int"}, {"frobnicate"}}) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunPrefsCommand(args, out, err), 2) << args.size();
    EXPECT_NE(err.str().find("chainburst prefs"), std::string::npos);
  }
  std::ostringstream out;
  std::ostringstream err;
  // Help that was asked for goes to the normal output, while usage errors print to the error
  // stream.
  EXPECT_EQ(app::RunPrefsCommand({"--help"}, out, err), 0);
  EXPECT_NE(out.str().find("list"), std::string::npos);
}

TEST(GameFoldersTest, DataFolderIsTheGivenOneOrThePlayersOwn) {
  EXPECT_EQ(app::ResolveDataFolder(std::string("/tmp/saves")).folder, std::filesystem::path("/tmp/saves"));
  // An empty folder name is refused and does not fall back to the player's own folder.
  EXPECT_FALSE(app::ResolveDataFolder(std::string()).folder);

  const engine::testing::TempDir home;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied before setenv, which may invalidate the text getenv points to. `previous` is afterwards
  // used only to tell whether the variable was set.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  const app::DataFolderResult own = app::ResolveDataFolder(std::nullopt);
  // Restored before the assertions, because a failing ASSERT_TRUE returns at once and would leave
  // the changed variable to later tests.
  previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(own.folder) << own.error;
  // rfind with position 0 can match only at the start, so this checks that the path begins with
  // the temporary folder.
  EXPECT_EQ(own.folder->string().rfind(home.Path().string(), 0), 0u) << *own.folder;
  EXPECT_NE(own.folder->string().find("Chainburst"), std::string::npos);
}

}  // namespace
