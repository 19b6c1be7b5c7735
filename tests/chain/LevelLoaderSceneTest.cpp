// The level file's scene section: every kind read with its defaults, and every problem
// named by its object and field.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/LevelLoader.h"

namespace {

// Splices the scene text into a minimal level: one straight two-point path and one wave of two
// balls, so the scene is the part that varies between the cases. The section goes in unquoted and
// must be a raw JSON value, list brackets included; "{}" is passed on purpose to get the wrong
// type.
LevelLoad WithScene(const std::string& section) {
  // The second argument comes back as the prefix of every error, which is why the checks below
  // expect texts that begin with "boss.json: ".
  return LevelLoader::Parse(
      R"({"paths": [[[0, 3], [0, -3]]], "attacks": [{"listBalls": "1 2"}], "scene": )" + section + "}", "boss.json");
}

// All the kinds sit in one level, which works because each appears once and a kind such as
// BossManager may not be repeated. The checks find an object by its place in the list, so a new
// kind belongs at the end; inserted earlier, it would shift every index after it.
TEST(LevelLoaderSceneTest, EveryKindIsReadWithItsDefaults) {
  // The boss fields must match ids given in this same list: "frog", "owl" and "bat" belong to the
  // three bosses that others point to. Rename one of them alone and the whole level is refused.
  // Fields left out here are as deliberate as those set, since their defaults are checked below.
  const LevelLoad load = WithScene(R"([
      {"kind": "BossManager", "id": "frog", "position": [0, 2.5], "lives": 3, "explosion": "BossHit"},
      {"kind": "BossManagerDacBiet", "id": "owl", "position": [1, 2, 0.5], "lives": 4, "radius": 1.2},
      {"kind": "BossManager2", "position": [0, 2], "lives": 5},
      {"kind": "BossManager3", "position": [0, 2], "lives": 6},
      {"kind": "BossManager4", "id": "bat", "position": [0, 2], "lives": 7},
      {"kind": "HealthBoss", "position": [0, 3]}, {"kind": "HealthBoss2", "position": [0, 3]},
      {"kind": "HearthBoss3", "position": [0, 3]}, {"kind": "HearthBoss4", "position": [0, 3]},
      {"kind": "HearthBossDacBiet", "position": [0, 3]},
      {"kind": "HienBoss", "boss": "frog"},
      {"kind": "HienBoss2", "boss": "owl", "timeL": 2, "timeHide": 5.5},
      {"kind": "HienBoss2Tay", "boss": "bat", "timeL": 1, "speed": 3},
      {"kind": "BanOTren2", "boss": "frog", "ballBossTrai": "L", "ballBossPhai": "R", "ballLaser": "Laser",
       "BanBallLaser": "Flash", "distance": 1.5, "maxcount": 3},
      {"kind": "BanOTren3"}, {"kind": "Ban", "ballBoss": "Ball"}, {"kind": "Ban1", "boss": "owl"},
      {"kind": "BanSkull"}, {"kind": "BanOGIua", "position": [0, 1], "distance": 4}, {"kind": "BanOGIua1"},
      {"kind": "ConBossBanOGiua"}, {"kind": "SpriteBan", "ballBoss": "BallSprite"}])");
  // Fatal on purpose: the next line reads through load.attacks, and the loader's own error is
  // printed when the level is refused.
  ASSERT_TRUE(load) << load.error;
  const std::vector<SceneObject>& o = load.attacks->sceneObjects;
  // Guards the fixed indexes below, which run up to o[21]. A dropped object stops the test here
  // instead of causing a read past the end.
  ASSERT_EQ(o.size(), 22u);
  EXPECT_EQ(o[0].kind, "BossManager");
  EXPECT_EQ(o[0].id, "frog");
  // A point with two coordinates gets z = 0; the next object gives three and keeps its 0.5.
  EXPECT_EQ(o[0].position, glm::vec3(0, 2.5f, 0));
  EXPECT_EQ(o[0].Number("lives"), 3);
  EXPECT_EQ(o[0].Name("explosion"), "BossHit");
  // Compared with a tolerance because 0.8 has no exact binary form. Values such as 5.5 and 1.5
  // further down are exact, so plain equality is enough for them.
  EXPECT_FLOAT_EQ(o[0].Number("radius"), 0.8f) << "the default reach";
  EXPECT_EQ(o[1].position, glm::vec3(1, 2, 0.5f));
  EXPECT_FLOAT_EQ(o[1].Number("radius"), 1.2f);
  EXPECT_EQ(o[1].Name("explosion"), "") << "no explosion named, none made";
  // Looks in the map itself instead of calling Number, so that a field the kind does not have is
  // told apart from one that was filled in with a default.
  EXPECT_EQ(o[2].numbers.count("radius"), 0u) << "a counted boss has no reach";
  EXPECT_EQ(o[4].Number("lives"), 7);
  EXPECT_EQ(o[9].kind, "HearthBossDacBiet");
  EXPECT_EQ(o[10].Name("boss"), "frog");
  // The HienBoss entry gives no timeL, so this is the default delay: zero seconds.
  EXPECT_EQ(o[10].Number("timeL"), 0);
  EXPECT_EQ(o[11].Number("timeHide"), 5.5f);
  EXPECT_EQ(o[12].Number("speed"), 3);
  EXPECT_EQ(o[13].Name("boss"), "frog");
  EXPECT_EQ(o[13].Name("BanBallLaser"), "Flash");
  EXPECT_EQ(o[13].Number("distance"), 1.5f);
  EXPECT_EQ(o[13].Number("maxcount"), 3);
  // BanOTren3 is written with nothing but its kind, so this and the next two checks see pure
  // defaults: interval 2, maxcount 2 and an empty boss name.
  EXPECT_EQ(o[14].Number("distance"), 2) << "the default interval";
  EXPECT_EQ(o[14].Number("maxcount"), 2);
  EXPECT_EQ(o[14].Name("boss"), "") << "a shooter may stand alone";
  EXPECT_EQ(o[15].Name("ballBoss"), "Ball");
  EXPECT_EQ(o[18].position, glm::vec3(0, 1, 0));
  EXPECT_EQ(o[21].numbers.count("distance"), 0u) << "SpriteBan keeps its own rhythm";
  // WithScene always writes a scene key, so a level without one has to be parsed directly. Leaving
  // the section out is no error and gives an empty list.
  EXPECT_TRUE(LevelLoader::Parse(R"({"paths": [[[0, 3], [0, -3]]], "attacks": [{"listBalls": "1"}]})", "x.json")
                  .attacks->sceneObjects.empty());
}

// One refused scene: the JSON text of the section, and the error expected for it without the file
// name, which the loops put in front.
struct BadScene {
  const char* section;
  const char* message;
};

// The messages are compared word for word, so the wording, the path to the field and the printed
// value are all fixed here. A message changed in the loader needs its row changed too.
TEST(LevelLoaderSceneTest, EveryProblemNamesTheObjectAndTheField) {
  // Some rows differ only subtly. 1e9 is a float with no fraction, so it passes as a whole number
  // and fails on the range, printed as 1000000000.0, while 2.5 already fails as a fraction. The
  // misspelt "bossmanager" also lacks a position, yet the kind is what gets reported. In the last
  // row JSON decodes the escapes in the field name: the accented letter is printed as its UTF-8
  // bytes, the control character as the visible text \x01.
  const BadScene cases[] = {
      {R"({})", "scene: expected a list of scene objects, got object"},
      {R"([3])", "scene[0]: expected an object, got a whole number"},
      {R"([{"position": [0, 1]}])", "scene[0].kind: missing; every scene object names its kind"},
      {R"([{"kind": 2}])", "scene[0].kind: expected the name of a kind, got a whole number"},
      {R"([{"kind": "Dragon"}])", "scene[0].kind: 'Dragon' is not a kind of scene object (docs/levels.md lists them)"},
      {R"([{"kind": "bossmanager", "lives": 3}])", "scene[0].kind: 'bossmanager' is not a kind of scene object (docs/levels.md lists them)"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3, "colour": 1}])", "scene[0].colour: is not a field of a BossManager"},
      {R"([{"kind": "BossManager2", "position": [0, 2], "lives": 3, "radius": 1}])", "scene[0].radius: is not a field of a BossManager2"},
      {R"([{"kind": "HealthBoss", "position": [0, 2], "lives": 3}])", "scene[0].lives: is not a field of a HealthBoss"},
      {R"([{"kind": "BossManager", "lives": 3}])", "scene[0].position: missing; a BossManager is placed at a point [x, y]"},
      {R"([{"kind": "BossManager3", "position": [0, 2]}])", "scene[0].lives: missing; a BossManager3 needs its lives"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 0}])", "scene[0].lives: is 0; a boss has 1 to 1000 lives"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 2.5}])", "scene[0].lives: expected a whole number, got a number with a fraction (2.5)"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": "3"}])", "scene[0].lives: expected a whole number, got string"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 1e9}])", "scene[0].lives: is 1000000000.0; a boss has 1 to 1000 lives"},
      {R"([{"kind": "BossManager", "position": [0, 200], "lives": 3}])", "scene[0].position[1]: is 200; a coordinate must be from -100 to 100"},
      {R"([{"kind": "BossManager", "position": 2, "lives": 3}])", "scene[0].position: expected a point [x, y] or [x, y, z], got a whole number"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3, "radius": 0}])", "scene[0].radius: is 0; a boss's reach is 0.1 to 5 units"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3, "explosion": ""}])", "scene[0].explosion: '' is 0 bytes long; a name has 1 to 64"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3, "explosion": "boss hit"}])", "scene[0].explosion: 'boss hit' is not a name; a name is made of letters, digits, '_' and '-'"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3, "explosion": 5}])", "scene[0].explosion: expected a name, got a whole number"},
      {R"([{"kind": "BossManager", "id": ["a"], "position": [0, 2], "lives": 3}])", "scene[0].id: expected a name, got array"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3}, {"kind": "BossManager", "position": [1, 2], "lives": 3}])",
       "scene[1].kind: a second BossManager (scene[0] is one); a level has at most one"},
      {R"([{"kind": "BossManager", "id": "a", "position": [0, 2], "lives": 3}, {"kind": "BossManager2", "id": "a", "position": [1, 2], "lives": 3}])",
       "scene[1].id: 'a' is the id of scene[0] too"},
      {R"([{"kind": "HienBoss", "timeL": 2}])", "scene[0].boss: missing; a HienBoss needs its boss"},
      {R"([{"kind": "HienBoss", "boss": "nobody"}])", "scene[0].boss: 'nobody' is the id of no scene object"},
      {R"([{"kind": "HealthBoss", "id": "bar", "position": [0, 3]}, {"kind": "HienBoss", "boss": "bar"}])",
       "scene[1].boss: 'bar' is a HealthBoss, not a boss"},
      {R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3}, {"kind": "HienBoss", "boss": "b", "timeL": -1}])",
       "scene[1].timeL: is -1; a delay is 0 to 600 seconds"},
      {R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3}, {"kind": "HienBoss2", "boss": "b"}])",
       "scene[1].timeHide: missing; a HienBoss2 needs its timeHide"},
      {R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3}, {"kind": "HienBoss2Tay", "boss": "b"}])",
       "scene[1].speed: missing; a HienBoss2Tay needs its speed"},
      {R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3}, {"kind": "HienBoss2Tay", "boss": "b", "speed": 0}])",
       "scene[1].speed: is 0; a projectile flies at 0.1 to 50 units per second"},
      {R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3}, {"kind": "HienBoss2Tay", "boss": "b", "speed": 2},
           {"kind": "HienBoss2Tay", "boss": "b", "speed": 2}])",
       "scene[2].kind: a second HienBoss2Tay (scene[1] is one); a level has at most one"},
      {R"([{"kind": "Ban1", "distance": 0}])", "scene[0].distance: is 0; a shooter's interval is 0.1 to 600 seconds"},
      {R"([{"kind": "BanOTren2", "maxcount": 101}])", "scene[0].maxcount: is 101; a shooter fires 0 to 100 volleys per laser"},
      {R"([{"kind": "BanOTren2", "maxcount": 1.5}])", "scene[0].maxcount: expected a whole number, got a number with a fraction (1.5)"},
      {R"([{"kind": "Ban", "ballBoss": "a b"}])", "scene[0].ballBoss: 'a b' is not a name; a name is made of letters, digits, '_' and '-'"},
      {R"([{"kind": "SpriteBan", "distance": 2}])", "scene[0].distance: is not a field of a SpriteBan"},
      {R"([{"kind": "HealthBoss", "id": "bar", "position": [0, 3]}, {"kind": "BanSkull", "boss": "bar"}])",
       "scene[1].boss: 'bar' is a HealthBoss, not a boss"},
      {R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3}, {"kind": "Ban", "display": "b"}])",
       "scene[1].display: 'b' is a BossManager, not a bar"},
      {R"([{"kind": "Ban1"}, {"kind": "Ban1"}])", "scene[1].kind: a second Ban1 (scene[0] is one); a level has at most one"},
      {R"([{"kind": "BossManager", "position": [0, 2], "lives": 3, "\u00e9\u0001": 1}])", "scene[0].\xc3\xa9\\x01: is not a field of a BossManager"},
  };
  // The checks in the loop are not fatal, so one run reports every row that fails; the printed
  // section tells which row it was.
  for (const BadScene& c : cases) {
    const LevelLoad load = WithScene(c.section);
    EXPECT_FALSE(load) << c.section;
    // Equality with the whole text also proves that one problem is reported per load, with nothing
    // added after it.
    EXPECT_EQ(load.error, std::string("boss.json: ") + c.message) << c.section;
  }
}

// A turret has no default for its bullet, target or speed. Its target obeys the same -100 to 100
// limit as a position, and its speed the same 0.1 to 50 as the projectile of HienBoss2Tay.
TEST(LevelLoaderSceneTest, TheTurretIsReadWithItsTargetAndBullet) {
  const LevelLoad load =
      WithScene(R"([{"kind": "QuaySung", "position": [1, 2], "bullet": "TurretBullet", "touchX": -1.5, "touchY": -2, "speed": 4}])");
  ASSERT_TRUE(load) << load.error;
  // Bounds-checked access: an empty list would throw and fail the test instead of reading past the
  // end.
  const SceneObject& turret = load.attacks->sceneObjects.at(0);
  EXPECT_EQ(turret.Name("bullet"), "TurretBullet");
  EXPECT_FLOAT_EQ(turret.Number("touchX"), -1.5f);
  EXPECT_FLOAT_EQ(turret.Number("touchY"), -2);
  EXPECT_FLOAT_EQ(turret.Number("speed"), 4);
  // The first row for each missing field leaves out just that field, so the error can have no
  // other cause.
  const BadScene cases[] = {
      {R"([{"kind": "QuaySung", "position": [1, 2], "touchX": 0, "touchY": 0, "speed": 4}])",
       "scene[0].bullet: missing; a QuaySung needs its bullet"},
      {R"([{"kind": "QuaySung", "position": [1, 2], "bullet": "B", "touchY": 0, "speed": 4}])",
       "scene[0].touchX: missing; a QuaySung needs its touchX"},
      {R"([{"kind": "QuaySung", "position": [1, 2], "bullet": "B", "touchX": 0, "touchY": 101, "speed": 4}])",
       "scene[0].touchY: is 101; a coordinate must be from -100 to 100"},
      {R"([{"kind": "QuaySung", "position": [1, 2], "bullet": "B", "touchX": 0, "touchY": 0, "speed": 0}])",
       "scene[0].speed: is 0; a projectile flies at 0.1 to 50 units per second"},
      {R"([{"kind": "QuaySung", "bullet": "B", "touchX": 0, "touchY": 0, "speed": 1}])",
       "scene[0].position: missing; a QuaySung is placed at a point [x, y]"},
      {R"([{"kind": "QuaySung", "position": [1, 2], "bullet": "B", "touchX": 0, "touchY": 0, "speed": 1, "lives": 3}])",
       "scene[0].lives: is not a field of a QuaySung"},
      {R"([{"kind": "QuaySung", "position": [1, 2], "bullet": "B", "touchX": 0, "touchY": 0, "speed": 1},
           {"kind": "QuaySung", "position": [0, 2], "bullet": "B", "touchX": 0, "touchY": 0, "speed": 1}])",
       "scene[1].kind: a second QuaySung (scene[0] is one); a level has at most one"},
  };
  for (const BadScene& c : cases) {
    const LevelLoad bad = WithScene(c.section);
    EXPECT_FALSE(bad) << c.section;
    EXPECT_EQ(bad.error, std::string("boss.json: ") + c.message) << c.section;
  }
}

// Radius has its own default and range here: 0.35 and 0.1 to 2, against 0.8 and 0.1 to 5 for a
// BossManager. A radius of 3 is therefore refused for a button though it lies within a boss's
// range. Left and right are separate kinds, so a level may hold one of each.
TEST(LevelLoaderSceneTest, TheCannonMoversAreReadWithTheirReach) {
  const LevelLoad load = WithScene(
      R"([{"kind": "MoveCannonLeft", "position": [-1.3, -2.6]}, {"kind": "MoveCannonRight", "position": [1.3, -2.6], "radius": 0.5}])");
  ASSERT_TRUE(load) << load.error;
  const std::vector<SceneObject>& o = load.attacks->sceneObjects;
  EXPECT_FLOAT_EQ(o.at(0).Number("radius"), 0.35f) << "the default reach";
  EXPECT_FLOAT_EQ(o.at(1).Number("radius"), 0.5f);
  const BadScene cases[] = {
      {R"([{"kind": "MoveCannonLeft"}])", "scene[0].position: missing; a MoveCannonLeft is placed at a point [x, y]"},
      {R"([{"kind": "MoveCannonRight", "position": [1, -2], "radius": 3}])", "scene[0].radius: is 3; a button's reach is 0.1 to 2 units"},
      {R"([{"kind": "MoveCannonLeft", "position": [1, -2], "speed": 3}])", "scene[0].speed: is not a field of a MoveCannonLeft"},
      {R"([{"kind": "MoveCannonLeft", "position": [1, -2]}, {"kind": "MoveCannonLeft", "position": [0, -2]}])",
       "scene[1].kind: a second MoveCannonLeft (scene[0] is one); a level has at most one"},
  };
  for (const BadScene& c : cases) {
    const LevelLoad bad = WithScene(c.section);
    EXPECT_FALSE(bad) << c.section;
    EXPECT_EQ(bad.error, std::string("boss.json: ") + c.message) << c.section;
  }
}

// Tests both sides of the limit: 201 objects are refused, 200 load. HealthBoss suits this because
// it may be repeated, and without ids no two objects can clash.
TEST(LevelLoaderSceneTest, ALevelPlacesAtMostTwoHundredObjects) {
  std::string section = "[";
  // The <= makes one object more than MAX_OBJECTS. The comma goes before every object but the
  // first, so the list has no trailing comma. The closing bracket is added only at each call,
  // which leaves the text open for the cut below.
  for (std::size_t i = 0; i <= SceneKinds::MAX_OBJECTS; ++i) section += std::string(i ? "," : "") + R"({"kind": "HealthBoss", "position": [0, 3]})";
  // The numbers are spelled out here, so a change of MAX_OBJECTS must be made in this text as
  // well.
  EXPECT_EQ(WithScene(section + "]").error, "boss.json: scene: has 201 objects; a level places at most 200");
  // Cuts from the last separator to the end, which drops exactly one object. Commas inside an
  // object are followed by a space, never by a brace, so the search can only hit a comma between
  // two objects.
  section.erase(section.rfind(",{"));
  const LevelLoad most = WithScene(section + "]");
  EXPECT_TRUE(most) << most.error;
}

}  // namespace
