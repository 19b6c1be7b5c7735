// Damaged shooter sections, loaded and, when they load, placed with the projectile
// templates and played against a cannon: nothing crashes, and the projectiles in the air
// stay few and on or near the field, because every one of them ends.
// Seeded, so every run sees the same inputs; CHAINBURST_FUZZ_RUNS makes a longer run.
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "ShotsFixture.h"
#include "bosses/BossProjectile.h"
#include "engine/core/Random.h"

namespace bosstest {
namespace {

using nlohmann::json;

// A run is 1200 frames, 20 s at 60 frames a second, which is longer than the slowest cycle in the
// section needs for its first shots.
constexpr int SHOOTER_RUNS = 80;
constexpr int SHOOTER_FRAMES = 1200;
// Compared in each frame with the projectiles alive at that moment, not with the total a run has
// fired.
constexpr std::size_t MOST_IN_FLIGHT = 60;

// The ids "frog", "crab" and "bar" are what the shooters' "boss" and "display" name, so an edit to
// an id or to such a field can leave a reference that points nowhere.
const char* const EVERY_SHOOTER = R"([
    {"kind": "BossManager", "id": "frog", "position": [0, 2.5], "lives": 3},
    {"kind": "BossManager2", "id": "crab", "position": [-1, 2], "lives": 3},
    {"kind": "HealthBoss", "id": "bar", "position": [0, 3]},
    {"kind": "BanOTren2", "boss": "frog", "ballBossTrai": "BallSkullTrai", "ballBossPhai": "BallSkullPhai",
     "ballLaser": "BallLaser", "BanBallLaser": "BanBallLaser", "distance": 0.5, "maxcount": 1},
    {"kind": "BanOTren3", "boss": "crab", "ballBossTrai": "Ball1", "ballBossPhai": "BallSprite", "ballLaser": "BallLaser1"},
    {"kind": "Ban", "boss": "crab", "ballBoss": "Ball", "display": "bar", "distance": 0.3},
    {"kind": "Ban1", "boss": "frog", "ballBoss": "BallBossKunai", "distance": 0.4},
    {"kind": "BanSkull", "position": [1, 1], "ballBossTrai": "MoveDown", "ballBossPhai": "MoveDown-Ball1"},
    {"kind": "BanOGIua", "position": [0, 0.5], "ballBoss": "MoveNgang-thunder1", "distance": 0.2},
    {"kind": "BanOGIua1", "ballBoss": "BallBossKunai1-bua", "distance": 0.3},
    {"kind": "ConBossBanOGiua", "position": [1, 0], "ballBoss": "MoveDown"},
    {"kind": "SpriteBan", "position": [-1, 1], "ballBoss": "BallSprite"}])";

// Draws a value without regard to the field it will go into, so "position" can become a string and
// "distance" an array, -1 or 1e9. The ids and template names in the list also let an edit give a
// valid reference to the wrong object.
json SomeShooterValue(engine::Rng& rng) {
  static const json values = json::parse(R"([0, 0.1, 0.2, 0.5, 1, 3, -1, 2, 100, 101, 600, 1e9, "frog", "crab", "bar",
      "Ball", "BallLaser", "MoveNgang", "MoveDown-bua", "BallSkullTrai", "Ball1-thunder2", "BallBossKunai1", "Smoke",
      "", [0, 2], [0, -99], [3.5, 4.5], [-2, -2.5], null, true, {}])");
  // This relies on Range leaving out its upper bound; size() itself would be one past the last
  // value.
  return values[static_cast<std::size_t>(rng.Range(0, static_cast<int>(values.size())))];
}

const char* SomeShooterField(engine::Rng& rng) {
  static const char* fields[] = {"kind", "id", "position", "boss", "ballBoss", "ballBossTrai", "ballBossPhai",
                                 "ballLaser", "BanBallLaser", "distance", "maxcount", "display"};
  return fields[rng.Range(0, static_cast<int>(std::size(fields)))];
}

// Damages fields, not syntax: the result is still well-formed JSON, so the edits reach the
// loader's handling of objects instead of stopping at the parser.
std::string MutateShooters(engine::Rng& rng) {
  json section = json::parse(EVERY_SHOOTER);
  // The upper bound is left out, so a section gets one or two edits.
  for (int edits = rng.Range(1, 3); edits > 0; --edits) {
    json& object = section[static_cast<std::size_t>(rng.Range(0, static_cast<int>(section.size())))];
    // Of four equal draws, two overwrite a field, one erases a field and one copies the object,
    // but only one time in three; an edit may therefore change nothing.
    switch (rng.Range(0, 4)) {
      // Erasing a key the object does not have does nothing, while the assignment below adds a
      // missing key.
      case 0: object.erase(SomeShooterField(rng)); break;
      // The copy keeps its id, so two objects can share one. push_back may move the array's
      // storage, so `object` must not be used after it; the next edit takes a new reference.
      case 1: if (rng.Range(0, 3) == 0) section.push_back(object); break;
      default: object[SomeShooterField(rng)] = SomeShooterValue(rng); break;
    }
  }
  return section.dump();
}

TEST_F(ShotsTest, DamagedShooterSectionsAreRefusedOrPlayedAndTheirProjectilesEnd) {
  const char* runsText = std::getenv("CHAINBURST_FUZZ_RUNS");
  // Unset or empty gives the default; text that is not a number becomes 0 in atoi and is raised to
  // 1.
  const int runs = runsText && *runsText ? std::max(1, std::atoi(runsText)) : SHOOTER_RUNS;
  // Used for the edits alone, so a longer run begins with the same sections as a shorter one.
  engine::Rng rng(5);
  int played = 0;
  std::size_t mostSeen = 0;
  for (int run = 0; run < runs; ++run) {
    // The first run plays the section as it is.
    const std::string section = run == 0 ? json::parse(EVERY_SHOOTER).dump() : MutateShooters(rng);
    const std::string text = R"({"paths": [[[0, 0], [1, 0]]], "attacks": [{"listBalls": "1"}], "scene": )" + section + "}";
    const LevelLoad load = LevelLoader::Parse(text, "boss.json");
    // Only the undamaged section, run 0, has to load; a later one may be refused here or by Place
    // below.
    EXPECT_TRUE(run > 0 || load) << load.error;
    if (!load) continue;
    // The test framework has already called SetUp once, so each played section tears that down
    // first and starts with a new cannon and newly registered templates.
    TearDown();
    SetUp();
    // Seeded after SetUp with the run's number, so a section plays the same whatever the runs
    // before it drew.
    engine::Random::Seed(static_cast<std::uint64_t>(run));
    const std::string problem = SceneObjectBuilder::Place(*scene, load.attacks->sceneObjects, {.rigFor = [](std::string_view) {
                              return std::make_shared<ShooterRig>();
                            }}).problem;
    EXPECT_TRUE(run > 0 || problem.empty()) << problem;
    if (!problem.empty()) continue;
    ++played;
    // The cannon's sine has a period of about 565 frames (2 pi times 90), so a run covers roughly
    // two full swings between x = -1.5 and 1.5.
    for (int frame = 0; frame < SHOOTER_FRAMES; ++frame) {
      // The cannon slides to and fro, as on levels where it moves.
      cannon->SetPosition({std::sin(frame / 90.0f) * 1.5f, CANNON.y, 0});
      Step();
      std::size_t inFlight = 0;
      for (const engine::GameObject* o : scene->Objects())
        if (o->GetComponent<BossProjectile>() && !o->IsDestroyed()) {
          ++inFlight;
          // A NaN coordinate fails this comparison too. The assertion ends the test and prints the
          // section, which is enough to play it again.
          ASSERT_LT(std::abs(o->Position().x), 120) << section;
          ASSERT_LT(std::abs(o->Position().y), 120) << section;
        }
      mostSeen = std::max(mostSeen, inFlight);
      ASSERT_LE(inFlight, MOST_IN_FLIGHT) << section << ": projectiles pile up";
    }
  }
  std::cout << "shooter fuzz: " << runs << " sections, " << played << " played, at most " << mostSeen
            << " projectiles in the air\n";
  // Guards against a test that passes because nearly everything was refused: with 80 runs at least
  // 17 must be played.
  EXPECT_GT(played, runs / 5);
  EXPECT_GT(mostSeen, 3u) << "the shooters must fire";
}

}  // namespace
}  // namespace bosstest
