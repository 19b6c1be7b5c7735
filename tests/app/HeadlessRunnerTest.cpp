/*
 * Runs levels through RunHeadless and checks what comes out: the exit status, one JSON result on a
 * stream, and a trace file with one JSON event per line. The fixture writes a level that is lost
 * when nobody shoots, builds options for it and reads both outputs back for the tests. They cover
 * a lost game, equal games from equal seeds, the game time limit, and runs that fail on a missing
 * level or an unwritable trace.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

// One path long enough that the wave reaches the hole at its default speed, and more
// balls than it takes to lose.
const char* const LONG_LEVEL = R"({
  "paths": [[[-1, 8], [1, 4], [-1, 0], [1, -4], [0, -8]]],
  "colorball": 4,
  "attacks": [{"listBalls": "1 2 3 4 1 2 3 4 1 2 3 4"}, {"ballFrom": 5, "ballTo": 8, "delay": 2}]
})";

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(dir / "long.json") << LONG_LEVEL; }

  struct Run {
    int status;
    nlohmann::json result;
    std::vector<nlohmann::json> trace;
  };
  // The output must be exactly one JSON document, since parsing throws on empty text or on
  // anything after the document. A run expected to print nothing therefore has to call RunHeadless
  // directly.
  Run Play(Options options) {
    std::ostringstream out;
    const int status = RunHeadless(options, out);
    Run run{status, nlohmann::json::parse(out.str()), {}};
    if (options.trace) {
      std::ifstream in(*options.trace);
      // Every line must be a complete JSON value; a blank or cut-off line throws and fails the
      // test. If the file can't be opened, the loop doesn't run and the trace stays empty.
      for (std::string line; std::getline(in, line);) run.trace.push_back(nlohmann::json::parse(line));
    }
    return run;
  }
  Options LongLevel(std::uint64_t seed) {
    Options o;
    o.headless = true;
    o.levelFile = (dir / "long.json").string();
    o.seed = seed;
    // The seed is part of the name, so runs with different seeds get separate traces, while two
    // runs with the same seed would share one.
    o.trace = (dir / ("trace" + std::to_string(seed) + ".jsonl")).string();
    return o;
  }
  static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& trace, const std::string& event) {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace)
      if (e["event"] == event) out.push_back(e);
    return out;
  }

  engine::testing::TempDir dir;
};

TEST_F(HeadlessRunnerTest, ALevelPlayedWithNoShotsEndsLost) {
  const Run run = Play(LongLevel(5));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.result["won"], false);
  EXPECT_EQ(run.result["reason"], "gave_up") << "nobody takes the continue offer";
  EXPECT_EQ(run.result["stars"], 0);
  EXPECT_EQ(run.result["seed"], 5);
  EXPECT_GT(run.result["game_seconds"].get<double>(), 10);
  // Ending below MAX_SECONDS shows that the loss ended the run and not the time limit.
  EXPECT_LT(run.result["game_seconds"].get<double>(), MAX_SECONDS);

  ASSERT_FALSE(run.trace.empty());
  EXPECT_EQ(run.trace.front()["event"], "level_start");
  EXPECT_EQ(run.trace.front()["paths"], 1);
  EXPECT_EQ(run.trace.back()["event"], "level_end");
  EXPECT_EQ(run.trace.back()["won"], false);
  EXPECT_EQ(run.trace.back()["reason"], "gave_up");
  // Times may repeat but not go back, as several events can share a moment. Starting from 0 also
  // rules out a negative first time.
  double last = 0;
  for (const auto& e : run.trace) {
    ASSERT_TRUE(e["t"].is_number()) << e.dump();
    EXPECT_GE(e["t"].get<double>(), last) << e.dump();
    last = e["t"].get<double>();
  }
  const auto waves = Named(run.trace, "wave_start");
  ASSERT_FALSE(waves.empty());
  // The first attack in LONG_LEVEL lists "1 2 3 4" three times, which makes 12 balls.
  EXPECT_EQ(waves[0]["balls"], 12);
  const auto holes = Named(run.trace, "ball_in_hole");
  // The count in the event is a running total: the fifth and last event carries 5.
  ASSERT_EQ(holes.size(), 5u);
  EXPECT_EQ(holes.back()["count"], 5);
  EXPECT_EQ(Named(run.trace, "continue_offer").size(), 1u);
  // The offer is turned down through its dialog, and the result dialog follows.
  const auto opened = Named(run.trace, "dialog_open");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0]["type"], "PromoteQuit");
  EXPECT_EQ(opened[1]["type"], "Complete");
}

TEST_F(HeadlessRunnerTest, TheSameSeedPlaysTheSameGame) {
  Options a = LongLevel(9), b = LongLevel(9);
  // LongLevel gives both runs the same trace name, so the second is sent to a file of its own.
  b.trace = (dir / "again.jsonl").string();
  const Run first = Play(a), second = Play(b);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.trace, second.trace);
}

TEST_F(HeadlessRunnerTest, TheRunStopsAtTheGameTimeLimit) {
  Options o = LongLevel(1);
  o.maxSeconds = 4;
  const Run run = Play(o);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.result["reason"], "time_limit");
  EXPECT_EQ(run.result["won"], false);
  // The run may end up to a sixtieth of a second off the limit: 4.01 passes, 4.02 doesn't.
  EXPECT_NEAR(run.result["game_seconds"].get<double>(), 4, 1.0 / 60);
  EXPECT_EQ(run.trace.back()["event"], "run_stopped");
}

TEST_F(HeadlessRunnerTest, AMissingLevelIsReportedAndEndsTheRun) {
  Options o;
  o.headless = true;
  o.levelFile = (dir / "nowhere.json").string();
  o.seed = 1;
  // A level that can't be loaded still produces a JSON result, so Play can parse it. No trace is
  // requested here, so the run's trace list stays empty.
  const Run run = Play(o);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.result["reason"], "load_error");
  EXPECT_NE(run.result["error"].get<std::string>().find("nowhere.json does not exist"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, AnUnwritableTraceIsRefused) {
  Options o = LongLevel(1);
  // The parent folders don't exist, so the file can't be created there.
  o.trace = (dir / "no" / "such" / "folder" / "t.jsonl").string();
  std::ostringstream out;
  // Status 2 sets this refusal apart from the 1 of a level that fails to load, and nothing is
  // printed, not even a result.
  EXPECT_EQ(RunHeadless(o, out), 2);
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace app
