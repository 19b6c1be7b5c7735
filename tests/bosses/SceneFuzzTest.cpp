// Damaged scene sections, loaded and, when they load, placed and played with hits and
// counts, with their obstacles, spawners and movers: nothing crashes, every boss dies at
// most once, the bars stay within 0 to 1, and the moving bosses stay near their points,
// their displays hidden while they are away.
// Seeded, so every run sees the same inputs; CHAINBURST_FUZZ_RUNS makes a longer run.
#include <cmath>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "BossFixture.h"
#include "bosses/GlidingShooter.h"
#include "bosses/HealthBars.h"
#include "bosses/ObstacleTemplates.h"
#include "bosses/PatrollingBoss.h"
#include "bosses/TransformingBoss.h"
#include "engine/core/Random.h"

namespace bosstest {
namespace {

using nlohmann::json;

constexpr int DEFAULT_RUNS = 300;
// Long enough for 15 rounds of hits, at frames 10, 30 and so on up to 290.
constexpr int PLAY_FRAMES = 300;

// The starting point that Mutate damages. Objects refer to each other by id, such as HienBoss to
// frog and VaChamBong to gun, so an edit to one entry can also break another. Keep it loadable as
// it stands: with this list itself refused, hardly any edited copy would load and the check on
// loaded sections at the end would fail.
const char* const EVERY_KIND = R"([
    {"kind": "BossManager", "id": "frog", "position": [0, 2.5], "lives": 3, "explosion": "BossHit"},
    {"kind": "BossManagerDacBiet", "id": "owl", "position": [1, 2], "lives": 2, "radius": 1.2},
    {"kind": "BossManager2", "id": "crab", "position": [0, 2], "lives": 3},
    {"kind": "BossManager3", "position": [0, 2], "lives": 2, "explosion": "BossHit"},
    {"kind": "BossManager4", "id": "bat", "position": [0, 2], "lives": 4},
    {"kind": "HealthBoss", "position": [0, 3]}, {"kind": "HealthBoss2", "id": "crabbar", "position": [0, 3]},
    {"kind": "HearthBoss3", "position": [0, 3]}, {"kind": "HearthBoss4", "position": [0, 3]},
    {"kind": "HearthBossDacBiet", "position": [0, 3]},
    {"kind": "HienBoss", "boss": "frog", "timeL": 1},
    {"kind": "HienBoss2", "boss": "owl", "timeL": 0.5, "timeHide": 2},
    {"kind": "HienBoss2Tay", "boss": "bat", "timeL": 1, "speed": 3},
    {"kind": "QuaySung", "id": "gun", "position": [1, 2.6], "bullet": "BossHit", "touchX": 0, "touchY": -2, "speed": 5},
    {"kind": "Obstacle", "template": "Balloon2", "position": [-1, 1]},
    {"kind": "ConChanBossBan", "VatChan": "Balloon", "VatChanBoomp": "BombBlock", "vitri": [-2, 1], "ThoiGianHien": 0.5, "speed": 2},
    {"kind": "HienThiConChanKelvoDiNgang", "VatChan": "Block", "vitri": [-2, 0], "ThoiGianHien": 0.4, "speed": 3},
    {"kind": "ConChanHienRa", "boss": "Shield", "vitri": [[0, 0], [1, 1], [-1, 1]], "ThoiGianHien": 0.3},
    {"kind": "TatHienVatChan", "VatChan": "Shield", "position": [0, 1], "a": 1, "b": 1},
    {"kind": "VaChamBong", "sung": "gun", "position": [0, 2], "radius": 0.5},
    {"kind": "Delete", "look": "Block", "position": [1, 2]},
    {"kind": "MovingEme", "look": "Balloon1", "position": [0, 0], "pos1": [0, 0], "pos2": [1, 0], "pos3": [1, 1], "speed": 2},
    {"kind": "InstantiateObject", "gameObj": "Balloon", "position": [0, 1], "repeat": 1, "numRepeat": 3, "infinity": 0, "gapTime": 0.2},
    {"kind": "PathedProjectileSpawner", "Projectile": "Block", "position": [0, 3], "destination": [0, 0], "fireRate": 0.3},
    {"kind": "MoveOnCircle", "look": "Balloon3", "position": [0, 1], "radius": 0.5},
    {"kind": "MoveOnLine", "look": "Balloon4", "position": [0, 1], "pointA": [-1, 1], "pointB": [1, 1], "speed": 2},
    {"kind": "MoveOnPath", "look": "Balloon5", "position": [0, 1], "paths": [[0, 0], [1, 1], [2, 0]], "loopType": 2},
    {"kind": "CRotate", "look": "Shield", "position": [2, 2], "speed": 180},
    {"kind": "UltimateIceBoom", "position": [1, 1], "timeL": 0.5, "timeH": 2, "blast": "BossHit"},
    {"kind": "KelvoAiCapBienHinh", "boss": "crab", "display": "crabbar", "A": [-1, 2], "B": [1, 2], "C": [0, 1.5],
     "startPos": [-1, 2], "luotban": 2, "timeBan": 0.2, "maxcount": 1, "ballBossTrai": "BossHit", "ballLaser": "BossHit"},
    {"kind": "KelvoAiCapBienHinh1", "A": [-1, 1], "B": [1, 1], "startPos": [1, 1], "luotban": 1, "timeBan": 0.1},
    {"kind": "KelvoAiCapdingang", "boss": "frog", "A": [-1, 2.5], "B": [1, 2.5], "startPos": [0, 2.5], "luotban": 1,
     "timeBan": 0.1, "maxcount": 0, "speed": 3},
    {"kind": "BossBienHinh", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2], "luotban": 1, "ballBoss": "BossHit"},
    {"kind": "BossBienHinh1", "boss": "bat", "display": "crabbar", "A": [0, 2], "B": [1, 2], "startPos": [0, 2],
     "luotban": 1, "timeBan": 0.3},
    {"kind": "BossBienHinhBanGiua", "A": [-1, 0], "B": [1, 0], "C": [0, 1], "startPos": [0, 1], "timeban": 0.2},
    {"kind": "BossBienHinhBanGiuaBossBang", "A": [0, 0], "B": [0, 0], "startPos": [0, 0], "luotban": 1, "timeban": 0},
    {"kind": "BossBienHinhBanGiuaBossBanhNo", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2], "timeban": 0.1},
    {"kind": "BossBienHinhSkull", "A": [-1, 2], "B": [1, 2], "startPos": [-1, 2], "luotban": 1, "timeBan": 0.2,
     "ballBossPhai": "BossHit"},
    {"kind": "BossMoi", "boss": "owl", "A": [-1, 2], "B": [1, 2], "C": [0, 1], "startPoint": [1, 2], "speed": 2},
    {"kind": "MoveLaser", "A": [-1, 3], "B": [1, 3], "startPoint": [-1, 3]},
    {"kind": "Move", "A": [-1, 1], "B": [1, 1], "C": [0, 0], "currentPos": [0, 0], "speed": 4, "ballBoss": "BossHit"},
    {"kind": "Move3", "A": [-1, 1], "B": [-1, 1], "currentPos": [-1, 1], "contTime": 0}])";

// Draws a replacement value without regard to the field it goes to: numbers of several sizes, ids
// and template names, points with one to four coordinates, null and empty containers. A field may
// get a value of the wrong type, or by chance one that fits.
json SomeValue(engine::Rng& rng) {
  static const json values = json::parse(R"([0, 1, -1, 2.5, 1000, 1001, 1e9, "frog", "owl", "bar", "BossHit", "Smoke",
      "", "HienBoss", "BossManager", [0, 2], [0, 200], [1], null, true, {},
      "Balloon", "Shield", "gun", 3, 0.05, [[0, 0], [1, 1]], [], 600, -5, [1, 2, 3], [-1, 2], [1, 2, 3, 4], "crabbar",
      0.01, 100, 101, [[0, 1]]])");
  return values[static_cast<std::size_t>(rng.Range(0, static_cast<int>(values.size())))];
}

// Spelling counts: timeBan and timeban are both listed because different kinds use one or the
// other. The name drawn need not belong to the object it is used on.
const char* SomeField(engine::Rng& rng) {
  static const char* fields[] = {"kind", "id", "position", "lives", "explosion", "radius", "boss", "timeL", "timeHide", "speed",
                                 "VatChan", "vitri", "ThoiGianHien", "a", "b", "sung", "look", "pos1", "pos3", "gameObj",
                                 "repeat", "gapTime", "numRepeat", "destination", "fireRate", "paths", "loopType", "timeH",
                                 "A", "B", "C", "startPos", "startPoint", "currentPos", "luotban", "timeBan", "timeban",
                                 "maxcount", "display", "contTime", "ballBoss", "ballLaser"};
  return fields[rng.Range(0, static_cast<int>(std::size(fields)))];
}

// Makes one or two edits, as Range(1, 3) leaves out the 3. Of the four cases drawn, one erases a
// field, one repeats an object and two set a field, so on average half of the edits set a value.
std::string Mutate(engine::Rng& rng) {
  json section = json::parse(EVERY_KIND);
  for (int edits = rng.Range(1, 3); edits > 0; --edits) {
    // Fetched anew for each edit: the push_back below can move the array's storage and leave this
    // reference dangling.
    json& object = section[static_cast<std::size_t>(rng.Range(0, static_cast<int>(section.size())))];
    switch (rng.Range(0, 4)) {
      // Erasing a field the object lacks does nothing, so some edits leave the section as it was.
      case 0: object.erase(SomeField(rng)); break;
      case 1: section.push_back(object); break;  // a copy: a second of its kind, a repeated id
      // Adds the field when the object lacks it, so a kind can also get a field that belongs to
      // another.
      default: object[SomeField(rng)] = SomeValue(rng); break;
    }
  }
  return section.dump();
}

// Every moving boss stays within reach of its points (a gone boss at depth 2) and hides
// its display while it is away.
void ExpectMoversInBounds(engine::Scene& scene, const std::string& section) {
  for (engine::GameObject* o : scene.Objects()) {
    // The three types are tried in turn and read through their common base; objects with none of
    // them are skipped.
    const BossBody* body = o->GetComponent<TransformingBoss>();
    if (!body) body = o->GetComponent<PatrollingBoss>();
    if (!body) body = o->GetComponent<GlidingShooter>();
    if (!body) continue;
    const glm::vec3 at = body->BodyAt();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << section;
    // Measured from the origin, so it catches a boss that runs off without stopping and not one
    // that slightly overshoots its points.
    EXPECT_LE(glm::length(at), 200) << section;
    // The away state is checked for TransformingBoss alone, and its display may be missing, since
    // an edit can erase that field.
    if (const TransformingBoss* boss = o->GetComponent<TransformingBoss>(); boss && boss->IsAway())
      if (const engine::GameObject* display = boss->display.Get()) {
        EXPECT_FALSE(display->ActiveInHierarchy()) << section;
      }
  }
}

template <class Bar>
void ExpectFilledWithinBounds(engine::Scene& scene) {
  for (engine::GameObject* o : scene.Objects())
    if (const Bar* bar = o->GetComponent<Bar>()) {
      EXPECT_GE(bar->FillAmount(), 0);
      EXPECT_LE(bar->FillAmount(), 1);
    }
}

TEST_F(BossTest, DamagedSceneSectionsAreRefusedOrPlayedAndEveryBossDiesAtMostOnce) {
  const char* runsText = std::getenv("CHAINBURST_FUZZ_RUNS");
  // Text that is not a number reads as 0 and is raised to 1.
  const int runs = runsText && *runsText ? std::max(1, std::atoi(runsText)) : DEFAULT_RUNS;
  // One generator feeds both the edits and the hits during play, so changing how many numbers play
  // draws also changes the sections of the runs after it.
  engine::Rng rng(3);
  int loaded = 0, refused = 0, won = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string section = Mutate(rng);
    // The rest of the level is small and stays the same, so a refusal has to be about the scene,
    // which the prefix check on the error relies on.
    const std::string text = R"({"paths": [[[0, 0], [1, 0]]], "attacks": [{"listBalls": "1"}], "scene": )" + section + "}";
    const LevelLoad load = LevelLoader::Parse(text, "boss.json");
    if (!load) {
      ++refused;
      EXPECT_EQ(load.error.rfind("boss.json: scene", 0), 0u) << load.error;
      continue;
    }
    ++loaded;
    TearDown();
    SetUp();
    // The templates belong to a scene and SetUp has just started a new one, so they must be
    // registered again before anything is placed.
    ObstacleTemplates::Register(*scene);
    const SceneObjectBuilder::Placed placed = SceneObjectBuilder::Place(*scene, load.attacks->sceneObjects);
    // A template name that the play scene does not know passes loading and is refused here. The
    // run still counts as loaded but is not played.
    if (!placed.problem.empty()) {
      EXPECT_NE(placed.problem.find("is not a template of the play scene"), std::string::npos) << placed.problem;
      continue;
    }
    for (int frame = 0; frame < PLAY_FRAMES; ++frame) {
      if (frame % 20 == 10) {
        // Each amount is 0, 1 or 2, and nothing here stops at zero, so the counts can be driven
        // past it.
        SphereController::a -= rng.Range(0, 3);
        Sphere::a -= rng.Range(0, 3);
        Sphere::c -= rng.Range(0, 3);
        for (engine::GameObject* o : scene->Objects())
          if (o->GetComponent<ContactBossManager>() && !o->IsDestroyed())
            scene->Destroy(Ball(o->Position(), rng.Range(0, 2) ? SphereKind::Thunder : SphereKind::Sphere2), 0.1f);
      }
      Step();
      if (frame % 25 == 0) ExpectMoversInBounds(*scene, section);
    }
    // Keyed by the whole call text, so a second identical entry takes its count to 2 and fails.
    std::map<std::string, int> deaths;
    for (const std::string& call : level.calls)
      if (call.rfind("dead ", 0) == 0) {
        EXPECT_EQ(++deaths[call], 1) << section;
      }
    for (engine::GameObject* o : scene->Objects())
      if (const BossManagerBase* boss = o->GetComponent<BossManagerBase>()) {
        // A win implies a death; a boss that died without winning is allowed.
        EXPECT_TRUE(!boss->HasWon() || boss->IsDead()) << section;
      }
    EXPECT_LE(level.winTimes.size(), deaths.size()) << section;
    won += static_cast<int>(level.winTimes.size());
    ExpectFilledWithinBounds<HealthBoss>(*scene);
    ExpectFilledWithinBounds<HealthBoss2>(*scene);
    ExpectFilledWithinBounds<HearthBoss3>(*scene);
    ExpectFilledWithinBounds<HearthBoss4>(*scene);
    ExpectFilledWithinBounds<HearthBossDacBiet>(*scene);
  }
  std::cout << "scene fuzz: " << runs << " sections (" << loaded << " loaded, " << refused << " refused), " << won
            << " wins\n";
  // With the default 300 runs, more than 30 sections must load and more than 30 be refused;
  // otherwise the edits are too harsh or too mild to test both ways.
  EXPECT_GT(loaded, runs / 10);
  EXPECT_GT(refused, runs / 10);
  EXPECT_GT(won, 0) << "the bosses of the loaded sections must die in play";
}

}  // namespace
}  // namespace bosstest
