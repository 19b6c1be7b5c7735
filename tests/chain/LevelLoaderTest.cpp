#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "chain/LevelLoader.h"
#include "chain/Paths.h"
#include "engine/core/Scene.h"

namespace {

const char* const MINIMAL = R"({"paths": [[[0, 3], [0, -3]]], "attacks": [{"listBalls": "1 2"}]})";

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
  EXPECT_EQ(a.name, "Level_9");
  ASSERT_EQ(a.attacks.size(), 1u);
  EXPECT_EQ(a.attacks[0].listBalls, "1 2");
  EXPECT_FALSE(a.attacks[0].IsRandom());
}

TEST(LevelLoaderTest, EveryFieldIsRead) {
  const LevelLoad load = LevelLoader::Parse(R"({
      "speed": 0.75, "numPaths": 2, "maxSameBalls": 3, "sameBallCoef": 150, "colorball": 6, "score": 5000,
      "itemConfig": {"maxItems": 2, "randomCoef": 12.5, "minExplodeBalls": 5, "gapTime": 8},
      "shooterType": "Up", "cannonPosition": [0.5, -2.5], "backdrop": "ocean",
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
  EXPECT_EQ(a.cannonPosition, glm::vec3(0.5f, -2.5f, 0));
  EXPECT_EQ(a.backdrop, "ocean");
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

TEST(LevelLoaderTest, ThePathTemplateBuildsTheLevelsHolder) {
  const LevelLoad load = LevelLoader::Parse(MINIMAL, "Level_1.json");
  ASSERT_TRUE(load);
  engine::Scene scene;
  engine::GameObject& holder = scene.Instantiate(load.attacks->paths);
  ASSERT_TRUE(holder.GetComponent<Paths>());
  EXPECT_EQ(holder.GetComponent<Paths>()->waypoints[0].Count(), 20);
}

struct BadLevel {
  const char* json;
  const char* message;  // what the error must say after the file name
};

TEST(LevelLoaderTest, EveryProblemIsNamedWithFileFieldAndReason) {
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
      {R"({"paths": [[[0, 0], [0, 1]]], "targetsPercent": []})", "targetsPercent: expected a list of 1 to 3 fractions"},
      {R"({"paths": [[[0, 0], [0, 1]]], "targetsPercent": [0.3, 1.5]})", "targetsPercent[1]: is 1.5; a star target"},
      {R"({"paths": [[[0, 0], [0, 1]]], "targetsPercent": [0.6, 0.3]})", "targetsPercent[1]: is 0.3, below the star before it"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 0}})", "timer.seconds: is 0; a timed level counts down"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 60, "winOnTimeout": 1}})", "timer.winOnTimeout: expected true or false"},
      {R"({"paths": [[[0, 0], [0, 1]]], "timer": {"seconds": 60, "pickupEvery": 0}})", "timer.pickupEvery: is 0; it must be above 0"},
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
    EXPECT_EQ(load.error.rfind("levels/Level_4.json: ", 0), 0u) << load.error;
    EXPECT_NE(load.error.find(c.message), std::string::npos) << "wanted: " << c.message << "\n   got: " << load.error;
  }
}

TEST(LevelLoaderTest, LevelsAreFoundByNumberAndAMissingFileIsNamed) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "chainburst_level_loader_test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Level_12.json") << MINIMAL;

  const LevelLoad found = LevelLoader::Load(dir, 12);
  ASSERT_TRUE(found) << found.error;
  EXPECT_EQ(found.attacks->name, "Level_12");

  const LevelLoad missing = LevelLoader::Load(dir, 13);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("Level_13.json: cannot be opened"), std::string::npos) << missing.error;
  std::filesystem::remove_all(dir);
}

}  // namespace
