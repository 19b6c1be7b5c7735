// The built-in player and recordings, end to end through the headless runner: the bot
// clears the first levels, a recorded game replays event for event, and the trace carries
// the shots, insertions, explosions and merges with the final score.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

class BotPlayTest : public ::testing::Test {
 protected:
  struct Run {
    int status;
    std::string out;
    std::string traceText;
    nlohmann::json Result() const { return nlohmann::json::parse(out); }
    std::vector<nlohmann::json> Events(const std::string& name) const {
      std::vector<nlohmann::json> events;
      std::istringstream lines(traceText);
      for (std::string line; std::getline(lines, line);) {
        auto e = nlohmann::json::parse(line);
        if (e["event"] == name) events.push_back(e);
      }
      return events;
    }
  };

  Options Level(int level, std::uint64_t seed) const {
    Options o;
    o.headless = true;
    o.level = level;
    o.seed = seed;
    return o;
  }
  Run Play(Options o, const std::string& traceName = "") {
    if (!traceName.empty()) o.trace = (dir / traceName).string();
    std::ostringstream out;
    Run run{RunHeadless(o, out), out.str(), {}};
    if (o.trace) {
      std::ifstream in(*o.trace);
      std::stringstream text;
      text << in.rdbuf();
      run.traceText = text.str();
    }
    return run;
  }

  // The bot's game of `level` from `seed` in a process of its own, as a player starts it.
  Run PlayAlone(int level, std::uint64_t seed) {
    const std::filesystem::path trace = dir / ("alone" + std::to_string(level) + ".jsonl");
    const std::string command = std::string(CHAINBURST_EXE) + " --headless --bot --level " + std::to_string(level) + " --seed " +
                                std::to_string(seed) + " --data-dir " + (dir / "data").string() + " --trace " + trace.string() +
                                " 2>/dev/null";
    Run run{0, {}, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}, {}};
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) run.out += chunk;
    run.status = pclose(pipe);
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    run.traceText = text.str();
    return run;
  }

  engine::testing::TempDir dir;
};

TEST_F(BotPlayTest, TheBotClearsEachOfTheFirstThreeLevelsForAtLeastEightSeedsInTen) {
  for (int level = 1; level <= 3; ++level) {
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      Options o = Level(level, seed);
      o.bot = true;
      const Run run = Play(o);
      ASSERT_EQ(run.status, 0) << run.out;
      if (run.Result()["won"] == true) ++won;
    }
    EXPECT_GE(won, 8) << "level " << level;
  }
}

// Every boss level is won the way its boss is beaten: the slime of level 20 by the shots
// that reach it through the gaps in the chain, the storm of level 30 only by the thunder
// balls its orbs load (each thunder shot is the one before a lost life), and the counted
// bosses by their counters, which may fall by several in one frame. The slime and the storm
// die 2 s before the level ends; a counted boss ends it at once. Each game has a process of
// its own, as a player starts it.
TEST_F(BotPlayTest, TheBotBeatsTheBossOfEachBossLevelTheWayThatBossLosesItsLives) {
  struct Case {
    int level;
    std::uint64_t seed;
    const char* boss;
    int lives;
    bool counted;  // lives counted down by a counter, not by touches
    bool byThunder;
    double dying;  // seconds from its death to the level's end
  };
  const Case cases[] = {
      {6, 1, "BossManager4", 5, true, false, 0},   {19, 3, "BossManager3", 11, true, false, 0},
      {20, 1, "BossManager", 14, false, false, 2}, {21, 1, "BossManager2", 3, true, false, 0},
      {26, 1, "BossManager3", 10, true, false, 0}, {28, 1, "BossManager4", 5, true, false, 0},
      {30, 1, "BossManagerDacBiet", 4, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const Run run = PlayAlone(c.level, c.seed);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto hits = run.Events("boss_hit");
    ASSERT_FALSE(hits.empty());
    int before = c.lives;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i]["boss"], c.boss);
      const int lives = hits[i]["lives"];
      if (c.counted) {
        EXPECT_LT(lives, before) << "hit " << i << " gave a life back";
      } else {
        EXPECT_EQ(lives, before - 1) << "hit " << i;
      }
      before = lives;
    }
    if (c.counted) {
      EXPECT_LE(before, 0) << "the last hit left it alive";
    } else {
      EXPECT_EQ(hits.size(), static_cast<std::size_t>(c.lives));
    }
    const auto dead = run.Events("boss_dead");
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0]["boss"], c.boss);
    EXPECT_NEAR(dead[0]["t"].get<double>(), hits.back()["t"].get<double>(), 0.02) << "it dies with its last hit";
    const auto end = run.Events("level_end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0]["won"], true);
    EXPECT_EQ(end[0]["reason"], "boss");
    EXPECT_NEAR(end[0]["t"].get<double>() - dead[0]["t"].get<double>(), c.dying, 0.05);
    int thunder = 0;
    for (const auto& shot : run.Events("shot")) thunder += shot["kind"] == "Thunder";
    if (c.byThunder) {
      EXPECT_EQ(thunder, c.lives);
    } else if (!c.counted) {
      EXPECT_EQ(thunder, 0);
    }
  }
}

// A finger aiming from a cannon by the header lands in the play field, not on the HUD's
// buttons: level 52's cannon stands under the header, and its shots up and to the side once
// touched the pause button, which paused the game for good.
TEST_F(BotPlayTest, TheBotTouchesInsideThePlayFieldWhereverTheCannonStands) {
  const nlohmann::json level = nlohmann::json::parse(
      std::ifstream(std::string(CHAINBURST_SOURCE_DIR) + "/assets/levels/Level_52.json"));
  ASSERT_GT(level["cannonPosition"][1].get<double>(), 1.5) << "level 52 no longer has its cannon by the header";
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Options o = Level(52, seed);
    o.bot = true;
    const Run run = Play(o, "top" + std::to_string(seed) + ".jsonl");
    EXPECT_GT(run.Events("shot").size(), 20u);
    for (const nlohmann::json& dialog : run.Events("dialog_open")) EXPECT_NE(dialog["type"], "Pause");
  }
}

// What one level leaves behind does not reach the next: level 19 plays the same game from
// the same seed whether or not level 6 was played before it in the same run.
TEST_F(BotPlayTest, ALevelPlaysTheSameGameWhateverWasPlayedBeforeIt) {
  auto game = [this](int level, const std::string& trace) {
    Options o = Level(level, 1);
    o.bot = true;
    return Play(o, trace);
  };
  const Run first = game(19, "first.jsonl");
  game(6, "between.jsonl");
  const Run again = game(19, "again.jsonl");
  ASSERT_FALSE(first.traceText.empty());
  EXPECT_EQ(again.traceText, first.traceText);
  EXPECT_EQ(again.out, first.out);
}

TEST_F(BotPlayTest, ARecordedBotGameReplaysEventForEvent) {
  Options recording = Level(2, 3);
  recording.bot = true;
  recording.record = (dir / "game.txt").string();
  const Run played = Play(recording, "played.jsonl");
  ASSERT_EQ(played.status, 0) << played.out;
  ASSERT_GT(played.Events("shot").size(), 20u);

  Options replay = Level(2, 3);
  replay.replay = recording.record;
  const Run replayed = Play(replay, "replayed.jsonl");
  ASSERT_EQ(replayed.status, 0) << replayed.out;
  EXPECT_EQ(replayed.traceText, played.traceText);
  EXPECT_EQ(replayed.out, played.out);
}

TEST_F(BotPlayTest, TheTraceCarriesShotsInsertionsExplosionsMergesAndTheScore) {
  Options o = Level(1, 4);
  o.bot = true;
  const Run run = Play(o, "trace.jsonl");
  ASSERT_EQ(run.status, 0);
  const auto shots = run.Events("shot");
  const auto inserts = run.Events("insert");
  const auto explosions = run.Events("explode");
  ASSERT_FALSE(shots.empty());
  ASSERT_FALSE(inserts.empty());
  ASSERT_FALSE(explosions.empty());
  EXPECT_FALSE(run.Events("merge").empty());
  EXPECT_LE(inserts.size(), shots.size()) << "every insertion was a shot";
  for (const auto& shot : shots) {
    EXPECT_TRUE(shot["kind"].is_string());
    EXPECT_TRUE(shot["x"].is_number() && shot["y"].is_number());
  }
  for (const auto& insert : inserts) {
    EXPECT_EQ(insert["path"], 0);
    EXPECT_GE(insert["index"].get<int>(), 0);
  }
  long exploded = 0;
  for (const auto& e : explosions) {
    const int n = e["size"];
    EXPECT_GE(n, 3);
    EXPECT_EQ(e["points"], n * (n + 1) * 13);
    exploded += e["points"].get<int>();
  }
  for (const auto& merge : run.Events("merge")) EXPECT_TRUE(merge["reversing"].is_boolean());
  const auto end = run.Events("level_end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["score"], run.Result()["score"]);
  EXPECT_GE(end[0]["score"].get<long>(), exploded) << "every explosion scored";
}

TEST_F(BotPlayTest, AReplayThatCannotBeReadStopsBeforePlaying) {
  {
    std::ofstream(dir / "broken.txt") << "1 10 20 H\n0 5 5 -\n";
  }
  for (const std::string name : {"missing.txt", "broken.txt"}) {
    Options o = Level(1, 1);
    o.replay = (dir / name).string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunHeadless(o, out), 2) << name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(name), std::string::npos) << said;
    EXPECT_TRUE(out.str().empty()) << "nothing was played";
  }
}

TEST_F(BotPlayTest, ARecordingThatCannotBeWrittenIsReportedNotPassedOver) {
  Options o = Level(1, 1);
  o.bot = true;
  o.maxSeconds = 5;
  o.record = (dir / "no-such-folder" / "game.txt").string();
  std::ostringstream out;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunHeadless(o, out), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--record"), std::string::npos);
}

TEST(BotOptionsTest, TheInputOptionsAreReadAndBadOnesRefused) {
  const ParseResult read = ParseOptions({"--headless", "--bot", "--record", "r.txt"});
  ASSERT_TRUE(read.options);
  EXPECT_TRUE(read.options->bot);
  EXPECT_EQ(read.options->record, "r.txt");
  EXPECT_FALSE(read.options->replay);
  const ParseResult replay = ParseOptions({"--replay", "r.txt"});
  ASSERT_TRUE(replay.options);
  EXPECT_FALSE(replay.options->bot);
  EXPECT_EQ(replay.options->replay, "r.txt");

  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--bot", "--replay", "r.txt"}, "give one"},
      {{"--record", ""}, "--record needs a file"},
      {{"--replay", ""}, "--replay needs a file"},
  };
  for (const auto& [args, words] : bad) {
    const ParseResult r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(words), std::string::npos) << r.output.substr(0, 200);
  }
}

}  // namespace
}  // namespace app
