// Every boss shooter fires on its rhythm: what it makes and when, from its first frame.
#include <cmath>

#include "ShotsFixture.h"
#include "bosses/PatrollingBoss.h"

namespace bosstest {
namespace {

// The expected shots stand in the order they are made, also within one frame: where Flash and
// Laser share a time, Flash has to come first.
struct Rhythm {
  const char* shooter;  // the scene object, riding on a boss at (-1, 2)
  std::vector<std::pair<std::string, double>> expected;  // seconds after the first frame
};

TEST_F(ShotsTest, EveryShooterFiresOnItsRhythm) {
  // The times include the shooter's own "distance" as a wait: Ban with distance 2 fires every 2.5
  // s, Ban1 with distance 1 every 1.5 s. "maxcount" is the number of L and R volleys before a
  // laser, so 2 gives L R L R and then Flash and Laser, while 1 gives them after a single L R.
  const std::vector<Rhythm> rhythms = {
      {R"({"kind": "BanOTren2", "boss": "b", "ballBossTrai": "L", "ballBossPhai": "R", "ballLaser": "Laser",
           "BanBallLaser": "Flash", "distance": 1, "maxcount": 2})",
       {{"L", 0.3}, {"R", 1.5}, {"L", 3.8}, {"R", 5.0}, {"Flash", 8.3}, {"Laser", 8.3}, {"L", 15.6}}},
      {R"({"kind": "BanOTren3", "boss": "b", "ballBossTrai": "L", "ballBossPhai": "R", "ballLaser": "Laser",
           "BanBallLaser": "Flash", "distance": 0.5, "maxcount": 1})",
       {{"L", 0.3}, {"R", 1.5}, {"Flash", 3.8}, {"Laser", 3.8}, {"L", 10.6}, {"R", 11.8}}},
      {R"({"kind": "Ban", "boss": "b", "ballBoss": "Shot", "distance": 2})", {{"Shot", 0.5}, {"Shot", 3.0}, {"Shot", 5.5}}},
      {R"({"kind": "Ban1", "boss": "b", "ballBoss": "Shot", "distance": 1})", {{"Shot", 0.5}, {"Shot", 2.0}, {"Shot", 3.5}}},
      {R"({"kind": "BanSkull", "boss": "b", "ballBossTrai": "L", "ballBossPhai": "R", "distance": 1})",
       {{"L", 0.3}, {"L", 1.6}, {"L", 2.9}}},
      {R"({"kind": "BanOGIua", "boss": "b", "ballBoss": "Shot", "distance": 1})", {{"Shot", 1.4}, {"Shot", 3.8}, {"Shot", 6.2}}},
      {R"({"kind": "ConBossBanOGiua", "ballBoss": "Shot", "distance": 1.5})", {{"Shot", 1.9}, {"Shot", 5.3}}},
      {R"({"kind": "SpriteBan", "ballBoss": "Shot"})", {{"Shot", 4}, {"Shot", 15}, {"Shot", 26}}},
  };
  for (const Rhythm& r : rhythms) {
    // A new scene for each shooter also empties `made`, so no shot of the shooter before is
    // counted.
    TearDown();
    SetUp();
    const std::string section =
        std::string(R"([{"kind": "BossManager2", "id": "b", "position": [-1, 2], "lives": 3}, )") + r.shooter + "]";
    ASSERT_EQ(PlaceShooting(section).problem, "") << r.shooter;
    // The clock is read after this frame, because the expected times count from the shooters'
    // first frame and not from their placement.
    Step();
    const double first = engine::Time::time;
    // The extra 0.2 s lets the last shot come a little late, yet is far below 1.2 s, the shortest
    // gap between separate moments in the table.
    StepSeconds(r.expected.back().second + 0.2);
    // Ends the test before the loop below could index past the shots made.
    ASSERT_GE(made.size(), r.expected.size()) << r.shooter;
    for (std::size_t i = 0; i < r.expected.size(); ++i) {
      EXPECT_EQ(made[i].first, r.expected[i].first) << r.shooter << " shot " << i;
      // A wait can only end on a frame, so a shot may be off by one and a half frames, 0.025 s.
      EXPECT_NEAR(made[i].second - first, r.expected[i].second, 1.5 / 60) << r.shooter << " shot " << i;
    }
    EXPECT_EQ(made.size(), r.expected.size()) << r.shooter << ": nothing more until the last expected shot";
  }
}

TEST_F(ShotsTest, BanOGIua1WaitsARandomTimeUpToItsInterval) {
  ASSERT_EQ(PlaceShooting(R"([{"kind": "BanOGIua1", "position": [0, 1], "ballBoss": "Shot", "distance": 1}])").problem, "");
  Step();
  // The first gap is measured from the first frame; it has no interval before it, so it can be as
  // short as the 0.4 s of aiming.
  double last = engine::Time::time;
  StepSeconds(60);
  // Even if each gap were the longest, 2.4 s, 60 s would hold about 25 shots, so 20 leaves room
  // for any random draw.
  ASSERT_GE(made.size(), 20u);
  double shortest = 99, longest = 0;
  for (const auto& [name, at] : made) {
    const double gap = at - last;
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
    last = at;
  }
  // Every turn: a wait of 0 to 1 s, 0.4 s aiming; then the interval after the shot before.
  EXPECT_GE(shortest, 0.4 - 1.5 / 60);
  // The longest gap is the 1 s interval, a full 1 s wait and 0.4 s of aiming.
  EXPECT_LE(longest, 2.4 + 1.5 / 60);
  EXPECT_LT(shortest, 1.6) << "the waits vary";
  EXPECT_GT(longest, 2.0);
}

// The cannon stands at x = 0, so the three bosses are left of it, right above it and right of it.
// The middle one must take the same clip and muzzle side as the one on the right.
TEST_F(ShotsTest, Ban1TurnsToTheCannonsSideAndAboveItCountsAsRight) {
  for (const float bossX : {-1.0f, 0.0f, 1.0f}) {
    TearDown();
    SetUp();
    const std::string section = R"([{"kind": "BossManager2", "id": "b", "position": [)" + std::to_string(bossX) +
                                R"(, 2], "lives": 3}, {"kind": "Ban1", "boss": "b", "ballBoss": "Shot", "distance": 1}])";
    SceneObjectBuilder::Placed placed = PlaceShooting(section);
    ASSERT_EQ(placed.problem, "");
    Step();
    EXPECT_EQ(Clip(*placed.objects[0]->GetComponent<BossManagerBase>()), bossX < 0 ? "shoott" : "shootp") << bossX;
    StepSeconds(0.5);
    // Held as a Ref because it turns empty when the object is destroyed. Looking for the name
    // again would not do: with distance 1 the next "Shot" comes 1.5 s later and would be found
    // instead.
    const engine::Ref<engine::GameObject> first(scene->Find("Shot"));
    ASSERT_TRUE(first);
    const engine::GameObject* shot = first.Get();
    // The muzzle lies 0.6 to the left or 0.5 to the right of the boss: bosses at -1, 0 and 1 fire
    // from x = -1.6, 0.5 and 1.5.
    EXPECT_NEAR(shot->Position().x, bossX + (bossX < 0 ? -0.6f : 0.5f), 1e-5) << bossX;
    EXPECT_NEAR(shot->Position().y, 2 - 0.3f, 1e-5);
    EXPECT_NEAR(shot->Position().z, -5, 1e-5);
    // The checks at 4.9 s and 5.1 s enclose the 5 s lifetime. The "Shot" template only names and
    // records its object, so the removal is the shooter's work.
    StepSeconds(4.9);
    EXPECT_TRUE(first);
    StepSeconds(0.2);
    EXPECT_FALSE(first) << "removed 5 s after it was made";
  }
}

TEST_F(ShotsTest, TheLaserAttackStopsThePatrolFromCautionUntilHalfASecondAfterTheLaser) {
  MoveLaser& patrol = scene->CreateObject("Patrol").AddComponent<MoveLaser>();
  patrol.speed = 1.5f;
  ASSERT_EQ(PlaceShooting(R"([{"kind": "BossManager2", "id": "b", "position": [0, 2], "lives": 3},
      {"kind": "BanOTren2", "boss": "b", "ballBossTrai": "L", "ballBossPhai": "R", "ballLaser": "Laser",
       "BanBallLaser": "Flash", "distance": 1, "maxcount": 2}])").problem, "");
  Step();
  StepSeconds(6.95);
  EXPECT_EQ(patrol.speed, 1.5f) << "two volleys first";
  StepSeconds(0.1);
  EXPECT_EQ(patrol.speed, 0) << "stopped as the caution starts";
  EXPECT_EQ(Clip(*BossManager2::instance), "caution");
  StepSeconds(1.7);
  EXPECT_EQ(patrol.speed, 0);
  StepSeconds(0.1);
  EXPECT_EQ(patrol.speed, 1.5f) << "1.8 s after the caution";
  // Two volleys with two sounds each and one laser make 5.
  EXPECT_EQ(Played("bosstrum"), 5) << "two for each volley, one for the laser";
}

}  // namespace
}  // namespace bosstest
