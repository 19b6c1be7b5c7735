// The boss managers: hits by touch and by the chain's counters, the one death, the win
// step and its score, and the hits that come after the death.
#include "BossFixture.h"
#include "bosses/HealthBars.h"
#include "engine/core/GameObject.h"

namespace bosstest {
namespace {

// The explosion names the template that the fixture registers, and Explosions counts objects by
// that same name.
constexpr const char* CONTACT_BOSS = R"({"kind": "BossManager", "position": [0.5, 2], "lives": 3, "explosion": "BossHit"})";

TEST_F(BossTest, ThreeShotBallsKillAThreeLifeBossOnceAndWinTwoSecondsLater) {
  BossManager& boss = PlaceOne<BossManager>(CONTACT_BOSS);
  Step();
  EXPECT_EQ(Clip(boss), "idle");
  EXPECT_EQ(boss.maxlife, 3);
  // Touch takes two frames, one with the ball on the boss and one after it is gone, so a ball
  // counts as one hit; the lives go 2, 1, 0.
  for (int hit = 1; hit <= 3; ++hit) {
    Touch(boss);
    EXPECT_EQ(boss.lives, 3 - hit);
    EXPECT_EQ(Played("Trungboss"), hit);
    EXPECT_EQ(Played("trungboss2"), hit);
  }
  EXPECT_EQ(level.hits, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(boss.IsDead());
  EXPECT_EQ(Clip(boss), "die");
  EXPECT_TRUE(boss.skeletonAnimation->Current(1)->Loop());
  EXPECT_EQ(Played("bossdie"), 1);
  // Taken after the second frame of the last touch. The countdown may have begun a frame to either
  // side of this reading, hence the tolerance of 1.5 frames, 0.025 s, further down.
  const double died = engine::Time::time;
  EXPECT_TRUE(level.winTimes.empty());

  // A late hit shows, and changes nothing else.
  Touch(boss);
  EXPECT_EQ(Played("Trungboss"), 4);
  EXPECT_EQ(Clip(boss), "trungdan");
  StepSeconds(3);
  EXPECT_EQ(Played("bossdie"), 1);
  ASSERT_EQ(level.winTimes.size(), 1u);
  // The death is seen on the frame after the third hit; the win follows 2 s later.
  EXPECT_NEAR(level.winTimes[0] - died, BossManagerBase::DIE_WAIT, 1.5 / 60);
  // The whole record, in order: the late hit adds no second death or win, and the 20000 points
  // given before the win are taken back after it.
  EXPECT_EQ(level.calls, (std::vector<std::string>{"dead BossManager", "praise 20000", "score 20000", "win", "score -20000"}));
  ASSERT_EQ(level.praise.size(), 1u);
  EXPECT_EQ(level.praise[0].first, glm::vec3(0.5f, 2, 0));
  EXPECT_FALSE(boss.skeletonAnimation) << "the picture goes with the win";
}

TEST_F(BossTest, EachHitLeavesAnExplosionAtTheBossForThreeSeconds) {
  BossManager& boss = PlaceOne<BossManager>(CONTACT_BOSS);
  Step();
  Touch(boss);
  ASSERT_EQ(Explosions(), 1u);
  for (const engine::GameObject* o : scene->Objects())
    if (o->Name() == "BossHit") {
      // The explosion sits at the boss's x and y but one unit lower in z, -1 against 0.
      EXPECT_EQ(o->Position(), glm::vec3(0.5f, 2, -1));
    }
  // At 60 frames a second this is 174 frames, short of the 180 in three seconds; the 12 that
  // follow take it past them.
  StepSeconds(2.9);
  EXPECT_EQ(Explosions(), 1u);
  StepSeconds(0.2);
  EXPECT_EQ(Explosions(), 0u);
}

TEST_F(BossTest, TheSpecialBossTakesOnlyThunderBallsAndDiesSilently) {
  BossManagerDacBiet& boss =
      PlaceOne<BossManagerDacBiet>(R"({"kind": "BossManagerDacBiet", "position": [0, 2], "lives": 2})");
  Step();
  // All of these balls carry the right tag, so it is their kind alone that the boss turns down.
  for (SphereKind kind : {SphereKind::Sphere1, SphereKind::Fire, SphereKind::Bomb, SphereKind::Laser,
                          SphereKind::Ultimate, SphereKind::Black, SphereKind::Pusher})
    Touch(boss, kind);
  EXPECT_EQ(boss.lives, 2);
  EXPECT_EQ(Played("Trungboss"), 0);
  EXPECT_EQ(Clip(boss), "idle");
  Touch(boss, SphereKind::Thunder, "Item");
  EXPECT_EQ(boss.lives, 2) << "a thunder ball counts only as a ball";
  Touch(boss, SphereKind::Thunder);
  Touch(boss, SphereKind::Thunder);
  EXPECT_EQ(boss.lives, 0);
  EXPECT_TRUE(boss.IsDead());
  EXPECT_EQ(Clip(boss), "die");
  // Its death clip plays once, while the plain boss loops the same clip.
  EXPECT_FALSE(boss.skeletonAnimation->Current(1)->Loop());
  EXPECT_EQ(Played("bossdie"), 0);
  StepSeconds(2.1);
  EXPECT_EQ(level.winTimes.size(), 1u);
}

// The tag is what the ball wears and the name is what the test is called; they are apart because a
// tag may be empty, which a test name may not.
struct OtherTag {
  const char* name;
  const char* tag;
};
// BossTest is a plain fixture, so the parameter is mixed in through the interface and the boss
// helpers are kept.
class OtherTagTest : public BossTest, public ::testing::WithParamInterface<OtherTag> {};

TEST_P(OtherTagTest, ChangesNothing) {
  BossManager& boss = PlaceOne<BossManager>(CONTACT_BOSS);
  Step();
  Touch(boss, SphereKind::Sphere1, GetParam().tag);
  EXPECT_EQ(boss.lives, 3);
  EXPECT_EQ(Played("Trungboss") + Played("trungboss2"), 0);
  EXPECT_EQ(Clip(boss), "idle");
  EXPECT_EQ(Explosions(), 0u);
  EXPECT_TRUE(level.hits.empty());
}

// The last entry differs from the accepted "Sphere" in its first letter alone, which pins the
// comparison to exact case.
INSTANTIATE_TEST_SUITE_P(Tags, OtherTagTest,
                         ::testing::Values(OtherTag{"Untagged", ""}, OtherTag{"Item", "Item"}, OtherTag{"Bullet", "Bullet"},
                                           OtherTag{"Thunder1", "thunder1"}, OtherTag{"Ball1", "Ball1"},
                                           OtherTag{"Obstacle", "vatcan"}, OtherTag{"SphereInAnotherCase", "sphere"}),
                         [](const ::testing::TestParamInfo<OtherTag>& info) { return std::string(info.param.name); });

// The counter members, each on its own counter of the chain's.
struct CounterCase {
  // The kind serves three times: in the level text, in the expected "dead" line and as the name of
  // the test.
  const char* kind;
  int* counter;
};
class CounterBossTest : public BossTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterBossTest, TwoCountsInOneFrameTakeTwoLivesAndShowOneHit) {
  const CounterCase& c = GetParam();
  const std::string object = std::string(R"({"kind": ")") + c.kind + R"(", "position": [0, 2], "lives": 5, "explosion": "BossHit"})";
  BossManagerBase& boss = PlaceOne<BossManagerBase>(object);
  // SetUp has zeroed the counters, so the 5 must have come from placing the boss.
  EXPECT_EQ(*c.counter, 5) << "the counter starts at the boss's lives";
  Step();
  EXPECT_EQ(Clip(boss), "hello");
  EXPECT_EQ(Played("boss2xuathien"), 1);
  *c.counter -= 2;  // two groups of the frame
  // The boss takes over the counter's fall as a whole: 5 - 2 leaves 3 lives, but one frame gives
  // one sound, one explosion and one report.
  Step();
  EXPECT_EQ(boss.lives, 3);
  EXPECT_EQ(Played("trungbossbienhinh"), 1);
  EXPECT_EQ(Clip(boss), "trungdan");
  EXPECT_EQ(level.hits, (std::vector<int>{3}));
  ASSERT_EQ(Explosions(), 1u);
  for (const engine::GameObject* o : scene->Objects())
    if (o->Name() == "BossHit") {
      // A counted hit shows off to the side: the boss at (0, 2, 0) plus (0.5, 0.5, -1).
      EXPECT_EQ(o->Position(), glm::vec3(0.5f, 2.5f, -1));
    }
  StepSeconds(2.1);
  EXPECT_EQ(Explosions(), 0u) << "a counted hit's explosion lasts 2 s";
  Step(30);
  EXPECT_EQ(Played("trungbossbienhinh"), 1) << "no count, no hit";

  *c.counter -= 3;
  // The last 3 lives go in this one frame, and the win is already on record when it ends, without
  // the wait of a boss killed by touch.
  Step();
  EXPECT_TRUE(boss.IsDead());
  EXPECT_EQ(level.calls, (std::vector<std::string>{"dead " + std::string(c.kind), "praise 20000", "score 20000", "win",
                                                    "score -20000"}))
      << "a counted death wins at once";
  *c.counter -= 1;  // a late count
  Step();
  // The three sounds are the first hit, the killing one and the late one, which is heard but
  // brings no second win.
  EXPECT_EQ(Played("trungbossbienhinh"), 3);
  EXPECT_EQ(level.winTimes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterBossTest,
                         ::testing::Values(CounterCase{"BossManager2", &SphereController::a},
                                           CounterCase{"BossManager3", &Sphere::a}, CounterCase{"BossManager4", &Sphere::c}),
                         [](const ::testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.kind); });

TEST_F(BossTest, ABossDiesWithNoLevelToTell) {
  // The boss is placed, killed and won with no outlet set. The fixture's level still exists but is
  // no longer pointed to, so its record has to stay empty.
  BossOutlet::current = nullptr;
  BossManager2& boss = PlaceOne<BossManager2>(R"({"kind": "BossManager2", "position": [0, 2], "lives": 1})");
  Step();
  // Placing the boss set this counter to its one life, so 0 is a single count and kills it in the
  // next frame.
  SphereController::a = 0;
  Step();
  EXPECT_TRUE(boss.HasWon());
  EXPECT_TRUE(level.calls.empty());
}

}  // namespace
}  // namespace bosstest
