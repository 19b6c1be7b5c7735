/*
 * Checks that level JSON either becomes a full set of level settings or is refused with one
 * readable message. Texts go to LevelLoader::Parse with a file name that supplies both the error
 * prefix and the level's name; numbering and file types are tested through Load and LoadFile on
 * files in the temp directory. A LevelLoad converts to true when attacks can be read and otherwise
 * carries error. The refusals are tables that a loop searches for fixed phrases, so rewording a
 * message in the loader means changing rows here.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chain/LevelLoader.h"
#include "chain/Paths.h"
#include "engine/core/SafeText.h"
#include "engine/core/Scene.h"

namespace {

// The text is 65 bytes long, and the NUL byte row further down expects its error at column 66, so
// a change of length here must be carried over to that row. Its single node list fits the numPaths
// default of 1.
const char* const MINIMAL = R"({"paths": [[[0, 3], [0, -3]]], "attacks": [{"listBalls": "1 2"}]})";

// Only paths and one wave are given, so apart from the name and the wave the values below are
// defaults. They are written out as numbers, so a changed default fails here. The name is the file
// name without its extension.
TEST(LevelLoaderTest, AMinimalLevelTakesEveryDefault) {
  const LevelLoad load = LevelLoader::Parse(MINIMAL, "Level_9.json");
  ASSERT_TRUE(load) << load.error;
  const Attacks& a = *load.attacks;
  EXPECT_FLOAT_EQ(a.speed, 0.5f);
  EXPECT_EQ(a.numPaths, 1);
  EXPECT_EQ(a.maxSameBalls, 4);
  EXPECT_EQ(a.sameBallCoef, 200);
  EXPECT_EQ(a.colorball, 5);
  EXPECT_EQ(a.score, 2000);
  EXPECT_EQ(a.itemConfig.maxItems, 5);
  EXPECT_FLOAT_EQ(a.itemConfig.randomCoef, 30);
  EXPECT_EQ(a.itemConfig.minExplodeBalls, 4);
  EXPECT_FLOAT_EQ(a.itemConfig.gapTime, 11);
  EXPECT_EQ(a.shooterType, ShooterType::Rotate);
  EXPECT_EQ(a.targetsPercent, (std::vector<float>{0.3f, 0.6f, 0.9f}));
  EXPECT_FALSE(a.timer.IsTimed());
  EXPECT_FALSE(a.hard);
  EXPECT_EQ(a.name, "Level_9");
  ASSERT_EQ(a.attacks.size(), 1u);
  EXPECT_EQ(a.attacks[0].listBalls, "1 2");
  EXPECT_FALSE(a.attacks[0].IsRandom());
}

// The settings that the minimal test also checks have other values here, so a field skipped while
// reading cannot pass by keeping its default. numPaths must be 2 because there are two node lists.
TEST(LevelLoaderTest, EveryFieldIsRead) {
  const LevelLoad load = LevelLoader::Parse(R"({
      "speed": 0.75, "numPaths": 2, "maxSameBalls": 3, "sameBallCoef": 150, "colorball": 6, "score": 5000,
      "itemConfig": {"maxItems": 2, "randomCoef": 12.5, "minExplodeBalls": 5, "gapTime": 8},
      "shooterType": "Up", "cannonPosition": [0.5, -2.5], "backdrop": "ocean", "hard": true,
      "targetsPercent": [0.25, 0.5, 0.75],
      "timer": {"seconds": 90, "winOnTimeout": true, "pickupEvery": 8, "pickups": [[1, 2], [-1, 0.5]]},
      "paths": [[[0, 3], [1, 0], [0, -3]], [[1, 3, 0.5], [1, -3, 0.5]]],
      "attacks": [{"ballFrom": 10, "ballTo": 12, "delay": 2.5, "numHidden": 1, "numBlack": 2, "numGhost": 3, "numStone": 4}]
    })", "custom.json");
  ASSERT_TRUE(load) << load.error;
  const Attacks& a = *load.attacks;
  EXPECT_FLOAT_EQ(a.speed, 0.75f);
  EXPECT_EQ(a.numPaths, 2);
  EXPECT_EQ(a.maxSameBalls, 3);
  EXPECT_EQ(a.sameBallCoef, 150);
  EXPECT_EQ(a.colorball, 6);
  EXPECT_EQ(a.score, 5000);
  EXPECT_EQ(a.itemConfig.maxItems, 2);
  EXPECT_FLOAT_EQ(a.itemConfig.randomCoef, 12.5f);
  EXPECT_EQ(a.itemConfig.minExplodeBalls, 5);
  EXPECT_FLOAT_EQ(a.itemConfig.gapTime, 8);
  EXPECT_EQ(a.shooterType, ShooterType::Up);
  // A point of two numbers gets z = 0. The second path's nodes give a third number, and it is
  // kept: [1, 3, 0.5] stays at z 0.5.
  EXPECT_EQ(a.cannonPosition, glm::vec3(0.5f, -2.5f, 0));
  EXPECT_EQ(a.backdrop, "ocean");
  EXPECT_TRUE(a.hard);
  EXPECT_EQ(a.targetsPercent, (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_TRUE(a.timer.IsTimed());
  EXPECT_EQ(a.timer.seconds, 90);
  EXPECT_TRUE(a.timer.winOnTimeout);
  EXPECT_FLOAT_EQ(a.timer.pickupEvery, 8);
  EXPECT_EQ(a.timer.pickupPoints, (std::vector<glm::vec3>{{1, 2, 0}, {-1, 0.5f, 0}}));
  ASSERT_EQ(a.pathNodes.size(), 2u);
  EXPECT_EQ(a.pathNodes[0].size(), 3u);
  EXPECT_EQ(a.pathNodes[1][0], glm::vec3(1, 3, 0.5f));
  const Attack& w = a.attacks.at(0);
  // Without listBalls a wave is random and is sized by the range from ballFrom to ballTo, here 10
  // to 12.
  EXPECT_TRUE(w.IsRandom());
  EXPECT_EQ(w.ballFrom, 10);
  EXPECT_EQ(w.ballTo, 12);
  EXPECT_FLOAT_EQ(w.delay, 2.5f);
  EXPECT_EQ(w.numHidden, 1);
  EXPECT_EQ(w.numBlack, 2);
  EXPECT_EQ(w.numGhost, 3);
  EXPECT_EQ(w.numStone, 4);
  EXPECT_EQ(a.name, "custom");
}

// Instantiates the template that Parse leaves in paths and reads the component on the new object.
// The text has two nodes but 20 waypoints are expected, so waypoints holds the points of the built
// path, while pathNodes keeps the nodes as written.
TEST(LevelLoaderTest, ThePathTemplateBuildsTheLevelsHolder) {
  const LevelLoad load = LevelLoader::Parse(MINIMAL, "Level_1.json");
  ASSERT_TRUE(load);
  engine::Scene scene;
  engine::GameObject& holder = scene.Instantiate(load.attacks->paths);
  ASSERT_TRUE(holder.GetComponent<Paths>());
  EXPECT_EQ(holder.GetComponent<Paths>()->waypoints[0].Count(), 20);
}

// One refusal row. Both pointers refer to string literals, so nothing is owned. A text with a NUL
// byte inside would end early when turned into a string and needs an OutsideCase instead.
struct BadLevel {
  const char* json;
  const char* message;  // what the error must say after the file name
};

// List positions in a field name count from 0, but tokens inside listBalls count from 1: 'hi' in
// "1 2 hi 3" is token 3 of attacks[1]. Many rows give no attacks, which is an error of its own, so
// the loader has to report the named field before it complains about the absent waves.
TEST(LevelLoaderTest, EveryProblemIsNamedWithFileFieldAndReason) {
  // Some rows depend on the order of the checks. numPaths 3 with one node list must give the range
  // message, while 2 passes the range and is then compared with the list count. Two node lists
  // without numPaths fail as well, because the default 1 takes part in that comparison. In the
  // wave {"ballTo": 4}, ballFrom falls back to 0, below the least allowed 1.
  const BadLevel cases[] = {
      {R"({"paths": [[[0, 0], [0, 1]]], )", "not valid JSON"},
      {R"([1, 2])", "expected a JSON object, got array"},
      {R"({"paths": [[[0, 0], [0, 1]]], "speed": "fast"})", "speed: expected a number, got string"},
      {R"({"paths": [[[0, 0], [0, 1]]], "numPaths": 1.5})", "numPaths: expected a whole number, got a number with a fraction"},
      {R"({"paths": [[[0, 0], [0, 1]]], "colorball": "5"})", "colorball: expected a whole number, got string"},
      {R"({"paths": [[[0, 0], [0, 1]]], "itemConfig": 3})", "itemConfig: expected an object, got a whole number"},
      {R"({"paths": [[[0, 0], [0, 1]]], "itemConfig": {"gapTime": true}})", "itemConfig.gapTime: expected a number, got boolean"},
      {R"({"paths": [[[0, 0], [0, 1]]], "shooterType": "Sideways"})", "shooterType: 'Sideways' is not one of Rotate, Up, Down"},
      {R"({"paths": [[[0, 0], [0, 1]]], "cannonPosition": [1]})", "cannonPosition: expected a point [x, y] or [x, y, z], got a list of 1"},
      {R"({"paths": [[[0, 0], [0, 1]]], "backdrop": 7})", "backdrop: expected a string, got a whole number"},
      {R"({"paths": [[[0, 0], [0, 1]]], "hard": "yes"})", "hard: expected true or false, got string"},
      {R"({"paths": [[[0, 0], [0, 1]]], "hard": 1})", "hard: expected true or false, got a whole number"},
      {R"({"paths": [[[0, 0], [0, 1]]], "hard": null})", "hard: expected true or false, got null"},
      {R"({"paths": [[[0, 0], [0, 1]]], "targetsPercent": []})", "targetsPercent: expected a list of 1 to 3 fractions"},
      {R"({"paths": [[[0, 0], [0, 1]]], "targetsPercent": [0.3, 1.5]})", "targetsPercent[1]: is 1.5; a star target"},
      {R"({"paths": [[[0, 0], [0, 1]]], "targetsPercent": [0.6, 0.3]})", "targetsPercent[1]: is 0.3, below the star before it"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 0}})", "timer.seconds: is 0; a timed level counts down"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 60, "winOnTimeout": 1}})", "timer.winOnTimeout: expected true or false"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 60, "pickupEvery": 0}})", "timer.pickupEvery: is 0; time pickups come every 1 to 3600 seconds"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 60, "pickups": [[1]]}})", "timer.pickups[0]: expected a point"},
      {R"({"paths": [[[0, 0], [0, 1]]], "numPaths": 3})", "numPaths: is 3; a level has 1 or 2 paths"},
      {R"({"paths": [[[0, 0], [0, 1]]], "numPaths": 0})", "numPaths: is 0; a level has 1 or 2 paths"},
      {R"({"paths": [[[0, 0], [0, 1]]], "numPaths": 2})", "numPaths: is 2 but paths has 1 node list(s)"},
      {R"({"paths": [[[0, 0], [0, 1]], [[1, 0], [1, 1]]]})", "numPaths: is 1 but paths has 2 node list(s)"},
      {R"({"attacks": []})", "paths: missing"},
      {R"({"paths": {"a": 1}})", "paths: expected a list of node lists, got object"},
      {R"({"paths": [[[0, 0]]]})", "paths[0]: has 1 node(s); a path needs at least 2"},
      {R"({"paths": [[[0, 0], [0, "1"]]]})", "paths[0][1][1]: expected a number, got string"},
      {R"({"paths": [[[0, 0], 5]]})", "paths[0][1]: expected a point [x, y] or [x, y, z], got a whole number"},
      {R"({"paths": [[[0, 0], [0, 1]]], "colorball": 0})", "colorball: is 0; the colour count must be 1 to 6"},
      {R"({"paths": [[[0, 0], [0, 1]]], "colorball": 7})", "colorball: is 7; the colour count must be 1 to 6"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": {"listBalls": "1"}})", "attacks: expected a list of waves, got object"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [7]})", "attacks[0]: expected an object, got a whole number"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"listBalls": 12}]})", "attacks[0].listBalls: expected a string, got a whole number"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"ballFrom": 3, "ballTo": 4}, {"ballTo": 4}]})",
       "attacks[1].ballFrom: is 0; a random wave (no listBalls) needs ballFrom of at least 1"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"ballFrom": 5, "ballTo": 3}]})", "attacks[0].ballTo: is 3, less than ballFrom 5"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"ballFrom": 2, "ballTo": 3, "delay": "soon"}]})",
       "attacks[0].delay: expected a number, got string"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"listBalls": "1"}, {"listBalls": "1 2 hi 3"}]})",
       "attacks[1].listBalls: token 3 'hi' ends in 'i'"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"listBalls": "1ix 2"}]})",
       "attacks[0].listBalls: token 1 '1ix' has 'i' followed by 'x'"},
      {R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"listBalls": "1i7"}]})",
       "attacks[0].listBalls: token 1 '1i7' asks for 7 ice layers; at most 4 are possible"},
  };
  for (const auto& c : cases) {
    const LevelLoad load = LevelLoader::Parse(c.json, "levels/Level_4.json");
    EXPECT_FALSE(load) << c.json;
    // With start position 0, rfind can match only at the very beginning, so this tests the prefix.
    // The prefix keeps the directory, which the level's name drops.
    EXPECT_EQ(load.error.rfind("levels/Level_4.json: ", 0), 0u) << load.error;
    EXPECT_NE(load.error.find(c.message), std::string::npos) << "wanted: " << c.message << "\n   got: " << load.error;
  }
}

// Load builds the file name from the directory and the number, so 12 must find Level_12.json and
// 13 must name the file that it looked for.
TEST(LevelLoaderTest, LevelsAreFoundByNumberAndAMissingFileIsNamed) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "chainburst_level_loader_test";
  // This also succeeds when the directory is left over from a run that stopped at the ASSERT below
  // and never reached remove_all.
  std::filesystem::create_directories(dir);
  // The temporary stream dies at the end of this statement, which flushes and closes the file
  // before Load opens it.
  std::ofstream(dir / "Level_12.json") << MINIMAL;

  const LevelLoad found = LevelLoader::Load(dir, 12);
  ASSERT_TRUE(found) << found.error;
  EXPECT_EQ(found.attacks->name, "Level_12");

  const LevelLoad missing = LevelLoader::Load(dir, 13);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("Level_13.json: cannot be opened: does not exist"), std::string::npos) << missing.error;
  std::filesystem::remove_all(dir);
}

// A level of `waves`, each written as it stands in the list.
std::string WithWaves(const std::string& waves) { return R"({"paths": [[[0, 0], [0, 1]]], "attacks": )" + waves + "}"; }
// A minimal level with one more field.
std::string With(const std::string& field) { return R"({"paths": [[[0, 0], [0, 1]]], "attacks": [{"listBalls": "1"}], )" + field + "}"; }
// Puts between in front of each copy but the first: Repeat("1", 3, " ") gives "1 1 1". Zero times
// gives an empty string.
std::string Repeat(const std::string& piece, int times, const std::string& between = "") {
  std::string out;
  for (int i = 0; i < times; ++i) out += (i ? between : "") + piece;
  return out;
}

// A refusal row for texts put together at run time. The members own their strings because the rows
// are built from temporaries, and a std::string keeps a NUL byte in the middle as part of its
// length.
struct OutsideCase {
  std::string name;
  std::string text;
  std::vector<std::string> says;  // each must be in the message
};

// What damaged or hostile files must get: a message, never a crash, a stall or a level.
TEST(LevelLoaderTest, DamagedAndOutOfRangeFilesAreRefusedWithATrueMessage) {
  // The brackets match, so the depth and not a syntax error has to stop this text. With 32 levels
  // allowed, the 33rd bracket is the first one too many, which gives the column in the message.
  const std::string deep = Repeat("[", 100000) + Repeat("]", 100000);
  // Several rows sit just past a limit: 501 balls, 101 waves, 1001 nodes. The row with 500 spaces
  // between two ones also counts 501 balls, because empty tokens count. Eleven waves of 500 keep
  // to the limits on wave count and wave size and fail only on their sum, 5500 against 5000.
  // Brackets in a string are not nesting, so 70 of them must get as far as the length check on
  // backdrop. Long quoted values are cut after 40 characters.
  const OutsideCase cases[] = {
      {"a byte that is not UTF-8", "{\xff}", {"not valid JSON", "\\xFF"}},
      {"a string that is not UTF-8", With("\"backdrop\": \"a\xc3(\""), {"not valid JSON", "\\xC3"}},
      {"a multibyte letter after i", WithWaves(R"([{"listBalls": "1 1i\u00e9"}])"),
       {"attacks[0].listBalls: token 2 '1i\u00e9' has 'i' followed by '\u00e9'"}},
      {"a control character after i", WithWaves(R"([{"listBalls": "i\u0001"}])"), {"'i\\x01' has 'i' followed by '\\x01'"}},
      {"a number past double range", With(R"("speed": 1e309)"), {"not valid JSON", "number overflow", "1e309"}},
      {"a negative one", With(R"("speed": -1e400)"), {"not valid JSON", "-1e400"}},
      {"nothing but such a number", "1e400", {"not valid JSON", "1e400"}},
      {"100000 nested lists", deep, {"lists and objects nest more than 32 deep at line 1, column 33"}},
      {"nesting inside a field", With(R"("backdrop": )" + deep), {"nest more than 32 deep"}},
      {"brackets in a string do not nest", With(R"("backdrop": ")" + Repeat("[", 70) + "\""), {"backdrop: '[[[[", "is 70 bytes long"}},
      {"a NUL byte and more after it", std::string(MINIMAL) + std::string(1, '\0') + "{\"speed\": 0}",
       {"not valid JSON: a NUL byte at line 1, column 66"}},
      {"a pickup every 1e-30 s", With(R"("timer": {"seconds": 60, "pickupEvery": 1e-30})"),
       {"timer.pickupEvery: is 1e-30; time pickups come every 1 to 3600 seconds"}},
      {"a pickup every 0.01 s", With(R"("timer": {"seconds": 60, "pickupEvery": 0.01})"), {"timer.pickupEvery: is 0.01"}},
      {"a timer without seconds", With(R"("timer": {"winOnTimeout": true})"), {"timer.seconds: missing"}},
      {"a timer of a day", With(R"("timer": {"seconds": 86400})"), {"timer.seconds: is 86400; a timed level counts down from 1 to 3600"}},
      {"too many pickups", With(R"("timer": {"seconds": 60, "pickups": [)" + Repeat("[0, 0]", 101, ", ") + "]}"),
       {"timer.pickups: has 101 points; a level has at most 100"}},
      {"a wave of a million", WithWaves(R"([{"ballFrom": 1, "ballTo": 1000000, "numHidden": 1000000}])"),
       {"attacks[0].ballTo: is 1000000; a wave has at most 500 balls"}},
      {"a million hidden", WithWaves(R"([{"ballFrom": 1, "ballTo": 5, "numHidden": 1000000}])"),
       {"attacks[0].numHidden: is 1000000; a wave has 0 to 500 of each kind"}},
      {"a negative count", WithWaves(R"([{"ballFrom": 1, "ballTo": 5, "numStone": -1}])"), {"attacks[0].numStone: is -1"}},
      {"a listed wave of 501", WithWaves(R"([{"listBalls": ")" + Repeat("1", 501, " ") + "\"}]"),
       {"attacks[0].listBalls: has 501 balls; a wave has at most 500"}},
      {"501 empty tokens", WithWaves(R"([{"listBalls": "1)" + std::string(500, ' ') + "1\"}]"), {"has 501 balls"}},
      {"too many balls in all", WithWaves("[" + Repeat(R"({"ballFrom": 1, "ballTo": 500})", 11, ", ") + "]"),
       {"attacks: the waves bring up to 5500 balls on each path; a level brings at most 5000"}},
      {"too many waves", WithWaves("[" + Repeat(R"({"listBalls": "1"})", 101, ", ") + "]"), {"attacks: has 101 waves; a level has at most 100"}},
      {"no waves", R"({"paths": [[[0, 0], [0, 1]]]})", {"attacks: missing; a level needs at least one wave"}},
      {"an empty wave list", WithWaves("[]"), {"attacks: is empty; a level needs at least one wave"}},
      {"a wave that waits forever", WithWaves(R"([{"listBalls": "1", "delay": 1e30}])"), {"attacks[0].delay: is 1e+30; a wave waits 0 to 600 seconds"}},
      {"a negative delay", WithWaves(R"([{"listBalls": "1", "delay": -2}])"), {"attacks[0].delay: is -2"}},
      {"unsigned 64 bits", With(R"("numPaths": 18446744073709551615)"), {"numPaths: is 18446744073709551615; a level has 1 or 2 paths"}},
      {"just past signed 64 bits", With(R"("score": 9223372036854775808)"), {"score: is 9223372036854775808; the score bar's maximum must be from 1 to 1000000"}},
      {"an integer past 64 bits", With(R"("colorball": 100000000000000000000)"), {"colorball: is 1e+20; the colour count must be 1 to 6"}},
      {"a whole number with a fraction", With(R"("colorball": 4.5)"), {"colorball: expected a whole number, got a number with a fraction (4.5)"}},
      {"speed 0", With(R"("speed": 0)"), {"speed: is 0; the chains roll at 0.05 to 5 units per second"}},
      {"a negative speed", With(R"("speed": -0.5)"), {"speed: is -0.5"}},
      {"a huge speed", With(R"("speed": 1e308)"), {"speed: is 1e+308"}},
      {"score 0", With(R"("score": 0)"), {"score: is 0; the score bar's maximum"}},
      {"a negative score", With(R"("score": -100)"), {"score: is -100"}},
      {"a cannon at 1e308", With(R"("cannonPosition": [1e308, 0])"), {"cannonPosition[0]: is 1e+308; a coordinate must be from -100 to 100"}},
      {"a node far away", R"({"paths": [[[0, 0], [0, -1e300]]], "attacks": [{"listBalls": "1"}]})", {"paths[0][1][1]: is -1e+300"}},
      {"a pickup far away", With(R"("timer": {"seconds": 60, "pickups": [[0, 0, 500]]})"), {"timer.pickups[0][2]: is 500"}},
      {"three paths", R"({"paths": [[[0, 0], [0, 1]], [[0, 0], [0, 1]], [[0, 0], [0, 1]]], "attacks": [{"listBalls": "1"}]})",
       {"paths: has 3 node lists; a level has 1 or 2 paths"}},
      {"a path of 1001 nodes", R"({"paths": [[)" + Repeat("[0, 0]", 1001, ", ") + R"(]], "attacks": [{"listBalls": "1"}]})",
       {"paths[0]: has 1001 nodes; a path has at most 1000"}},
      {"a long shooter name", With(R"("shooterType": ")" + std::string(5000, 'x') + "\""),
       {"shooterType: '" + std::string(40, 'x') + "...' is not one of Rotate, Up, Down"}},
      {"a nested shooter", With(R"("shooterType": [[[1]]])"), {"shooterType: expected Rotate, Up or Down (or 0, 1, 2), got a list of 1"}},
      {"a long backdrop", With(R"("backdrop": ")" + std::string(100, 'b') + "\""), {"backdrop: '" + std::string(40, 'b') + "...' is 100 bytes long"}},
      {"a run limit of 0", With(R"("maxSameBalls": 0)"), {"maxSameBalls: is 0; it must be from 1 to 100"}},
      {"a negative weight", With(R"("sameBallCoef": -1)"), {"sameBallCoef: is -1"}},
      {"a drop chance above 100", With(R"("itemConfig": {"randomCoef": 101})"), {"itemConfig.randomCoef: is 101; a drop chance"}},
      {"a drop group of 0", With(R"("itemConfig": {"minExplodeBalls": 0})"), {"itemConfig.minExplodeBalls: is 0"}},
      {"a negative drop gap", With(R"("itemConfig": {"gapTime": -1})"), {"itemConfig.gapTime: is -1"}},
      {"control bytes where the parser stops", With(R"("backdrop": ")" + std::string(300, '\x7f') + "\x01\""), {"not valid JSON", "\\x7F\\x7F..."}},
      {"a long token of control characters", WithWaves(R"([{"listBalls": ")" + Repeat("\\u0001", 100) + "i\"}]"),
       {"attacks[0].listBalls: token 1 '\\x01\\x01", "...' ends in 'i'"}},
      {"a text over the ceiling", std::string(LevelLimits::MAX_FILE_BYTES + 1, ' '), {"a level file has at most 4 MB"}},
  };
  for (const auto& c : cases) {
    // The whole std::string is passed, so the bytes after the NUL reach the parser and are not
    // silently cut off.
    const LevelLoad load = LevelLoader::Parse(c.text, "levels/Level_4.json");
    EXPECT_FALSE(load) << c.name;
    EXPECT_EQ(load.error.rfind("levels/Level_4.json: ", 0), 0u) << c.name << ": " << load.error;
    // For numbers, the phrases pin how the value is printed. 18446744073709551615 must appear in
    // full and not wrap to a negative number. 1e309 fits no double and fails as invalid JSON,
    // while 1e308 does fit and is left to the range check of its field.
    for (const std::string& words : c.says)
      EXPECT_NE(load.error.find(words), std::string::npos) << c.name << "\n wanted: " << words << "\n    got: " << load.error;
    // Escaping a finished message again must change nothing, so quoted input has to be escaped
    // before it goes in, as when the byte 0xFF is written as \xFF.
    EXPECT_EQ(engine::SafeUtf8(load.error), load.error) << c.name << ": the message is valid UTF-8 on one line";
    // Quoted input must be shortened too. The 300 bytes of 0x7F alone would take 1200 characters,
    // at four for each escape.
    EXPECT_LT(load.error.size(), 300u) << c.name;
  }
}

// The ranges include their end values. 6.0 and 1e6 are written as floating point but have no
// fraction, so they count as whole numbers, unlike the 4.5 refused above. Other values sit right
// on a bound, such as speed 5, a pickup every 1 second, coordinates -100 and 100, a wave of 500
// balls and delays of 600 and 0.
TEST(LevelLoaderTest, WholeNumbersWrittenWithAPointAndTheEdgesOfEachRangeLoad) {
  const LevelLoad load = LevelLoader::Parse(
      R"({"colorball": 6.0, "score": 1e6, "speed": 5, "maxSameBalls": 1, "sameBallCoef": 0,
          "timer": {"seconds": 3600, "pickupEvery": 1, "pickups": [[-100, 100]]},
          "paths": [[[0, 0], [0, 1]]],
          "attacks": [{"ballFrom": 500, "ballTo": 500, "numHidden": 500, "delay": 600}, {"listBalls": "1", "delay": 0}]})",
      "edges.json");
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(load.attacks->colorball, 6);
  EXPECT_EQ(load.attacks->score, 1000000);
  EXPECT_FLOAT_EQ(load.attacks->speed, 5);
  EXPECT_EQ(load.attacks->attacks[0].numHidden, 500);
}

// LoadFile has to look at what a path is before reading it. A directory can carry a level's name,
// and /dev/zero never ends, so reading to its end would not return. That row needs a system that
// has this device.
TEST(LevelLoaderTest, TheFileItselfIsRefusedWhenItIsNoFileOrTooLarge) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "chainburst_level_file_test";
  std::filesystem::create_directories(dir / "Level_2.json");
  {
    // The inner block closes the stream, so all MAX_FILE_BYTES + 1 bytes are written out before
    // the size is checked.
    std::ofstream big(dir / "big.json");
    big << std::string(LevelLimits::MAX_FILE_BYTES + 1, ' ');
  }
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {dir / "Level_2.json", "Level_2.json: cannot be opened: is a directory"},
      {dir / "big.json", "big.json: cannot be opened: is larger than 4 MB"},
      {"/dev/zero", "/dev/zero: cannot be opened: is not a regular file"},
  };
  for (const auto& [file, says] : cases) {
    const LevelLoad load = LevelLoader::LoadFile(file);
    EXPECT_FALSE(load) << file;
    EXPECT_NE(load.error.find(says), std::string::npos) << load.error;
  }
  // A file name that is not UTF-8 is quoted safely too.
  const LevelLoad odd = LevelLoader::Parse("[", "level\xff.json");
  // The single byte 0xFF of the name becomes the four characters \xFF in the prefix. A lone [ is
  // unfinished JSON, which supplies the error that carries the name.
  EXPECT_EQ(odd.error.rfind("level\\xFF.json: not valid JSON", 0), 0u) << odd.error;
  std::filesystem::remove_all(dir);
}

}  // namespace
