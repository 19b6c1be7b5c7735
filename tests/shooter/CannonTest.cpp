// The cannon under fire: which projectiles block firing and for how long, what the figure
// plays, the crying face, the slowed shots after a "Ball" hit, and the level's reports.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/physics/CircleCollider.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/Tags.h"
#include "kit/store/GetCanonData.h"
#include "kit/store/LevelController.h"
#include "looks/art/ArtLibrary.h"
#include "shooter/Cannon.h"
#include "shooter/MoveCannon.h"
#include "tests/shooter/ShooterFixture.h"

namespace shootertest {
namespace {

class CannonTest : public ShooterTest {
 protected:
  // A projectile tagged `tag` touching the cannon from the next physics step on.
  engine::GameObject& Throw(const std::string& tag) {
    engine::GameObject& shot = scene->CreateObject("Projectile");
    shot.SetTag(tag);
    // A small offset from the centre that still overlaps the cannon.
    shot.SetPosition(CANNON + glm::vec3(0.1f, 0.2f, 0));
    shot.AddComponent<engine::CircleCollider>(0.1f);
    return shot;
  }
  // Throws and steps once, so the hit lands now.
  void HitBy(const std::string& tag) {
    engine::GameObject& shot = Throw(tag);
    Step();
    // The projectile goes right after its step, so that it cannot touch the cannon again and one
    // throw stays one hit.
    scene->Destroy(shot);
  }
  // Steps until firing comes back; the game time it came back at, none within `limit` s.
  std::optional<double> FiringBackWithin(double limit) {
    // The end time is fixed before the first step. At least one step runs before canShoot is
    // looked at, so a caller that needs to know firing was blocked has to check that first.
    for (double end = engine::Time::time + limit; engine::Time::time < end;) {
      Step();
      if (shooter->canShoot) return engine::Time::time;
    }
    return std::nullopt;
  }
  const Cannon& Body() const { return *shooter->Pivot().GetComponent<Cannon>(); }
  // A destroyed object can still be in the scene's list, so those are left out of the count.
  int Faces() const {
    int n = 0;
    for (engine::GameObject* o : scene->Objects())
      if (o->Name() == Cannon::CRY_EMO && !o->IsDestroyed()) ++n;
    return n;
  }
  static constexpr double STEP = 1.0 / 60;
};

struct HitRow {
  const char* tag;
  // Seconds from the hit until firing comes back.
  float blocked;
  // Compared with the entry that HitFor returns; the face itself has its own tests below.
  bool cries;
};

class CannonHitRow : public CannonTest, public ::testing::WithParamInterface<HitRow> {};

TEST_P(CannonHitRow, BlocksFiringForItsTimeAndReportsIt) {
  Ready();
  const HitRow row = GetParam();
  HitBy(row.tag);
  const double hitAt = engine::Time::time;
  EXPECT_FALSE(shooter->canShoot);
  // Six seconds leave room beyond the longest block in the rows, 4 s.
  const std::optional<double> back = FiringBackWithin(6);
  ASSERT_TRUE(back);
  // Time moves in frames, so the block may end up to a frame off; the tolerance is one and a half
  // frames, 0.025 s.
  EXPECT_NEAR(*back - hitAt, row.blocked, STEP * 1.5);
  ASSERT_EQ(level->hits.size(), 1u);
  EXPECT_EQ(level->hits[0].tag, row.tag);
  EXPECT_FLOAT_EQ(level->hits[0].blockedSeconds, row.blocked);
  const std::optional<Cannon::Hit> hit = Cannon::HitFor(row.tag);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->cries, row.cries);
}

INSTANTIATE_TEST_SUITE_P(Rows, CannonHitRow,
                         ::testing::Values(HitRow{"Ball", 1.0f, false}, HitRow{"Ball1", 2.5f, false},
                                           HitRow{"BallLaser", 4.0f, true}),
                         [](const auto& info) { return std::string(info.param.tag); });

// HitFor is static and needs no scene, so this runs without the fixture. Tags must match exactly:
// "ball" and "Ball2" find nothing, and neither does Tags::BALL, which is a different string from
// "Ball".
TEST(CannonHits, TheTableNamesTheFiguresAnimationAndNoOtherTag) {
  EXPECT_STREQ(Cannon::HitFor("Ball")->animation, "dongbang");
  EXPECT_STREQ(Cannon::HitFor(Tags::CANNON_BLOCKER)->animation, "dongbang");
  EXPECT_STREQ(Cannon::HitFor("BallLaser")->animation, "cantshoot");
  for (const char* other : {Tags::BALL, Tags::FREEZING_SHOT, Tags::OBSTACLE, Tags::ITEM, "", "ball", "Ball2"})
    EXPECT_FALSE(Cannon::HitFor(other)) << other;
}

// "Ball1" at t would block until t + 2.5. "Ball" lands at about t + 0.5 with its own 1 s, and its
// end sets canShoot at about t + 1.5, although the first block has a second left.
TEST_F(CannonTest, EachHitEndsItsOwnBlockSoAShortLaterOneFreesFiringEarly) {
  Ready();
  HitBy("Ball1");
  const double t = engine::Time::time;
  Seconds(0.5);
  HitBy("Ball");
  const std::optional<double> back = FiringBackWithin(3);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back - t, 1.5, STEP * 1.5);
  // The "Ball1" routine's end later sets it again; it never clears it.
  Seconds(1.5);
  EXPECT_TRUE(shooter->canShoot);
}

TEST_F(CannonTest, OtherTagsChangeNothing) {
  Ready();
  for (const char* tag : {Tags::BALL, Tags::FREEZING_SHOT, Tags::OBSTACLE, "Untagged"}) HitBy(tag);
  EXPECT_TRUE(shooter->canShoot);
  EXPECT_TRUE(level->hits.empty());
  EXPECT_FLOAT_EQ(shooter->shotSpeedFactor, 1);
  EXPECT_EQ(Faces(), 0);
}

TEST_F(CannonTest, ALaserHitShowsTheCryingFaceInFrontForTwoSeconds) {
  Ready();
  HitBy("BallLaser");
  const engine::GameObject* face = nullptr;
  for (engine::GameObject* o : scene->Objects())
    if (o->Name() == Cannon::CRY_EMO) face = o;
  ASSERT_TRUE(face);
  EXPECT_FLOAT_EQ(face->Position().x, CANNON.x);
  EXPECT_FLOAT_EQ(face->Position().y, CANNON.y);
  EXPECT_FLOAT_EQ(face->Position().z, Cannon::CRY_DEPTH);
  EXPECT_FLOAT_EQ(Body().x, CANNON.x);
  EXPECT_FLOAT_EQ(Body().y, CANNON.y);
  // 1.95 s and then 2.05 s bracket the two seconds the face stays.
  Seconds(1.95);
  EXPECT_EQ(Faces(), 1);
  Seconds(0.1);
  EXPECT_EQ(Faces(), 0);
}

TEST_F(CannonTest, OnlyALaserHitCries) {
  Ready();
  HitBy("Ball");
  HitBy("Ball1");
  EXPECT_EQ(Faces(), 0);
}

// The slowing outlasts the block. Firing is back 1 s after the hit, while shots stay slow until
// 2.5 s, so a shot taken in between shows the factor.
TEST_F(CannonTest, ABallHitSlowsTheShotsForTwoAndAHalfSeconds) {
  Ready();
  HitBy("Ball");
  ASSERT_TRUE(FiringBackWithin(2));
  Step();
  EXPECT_FLOAT_EQ(shooter->tocBan, Cannon::SLOW_SHOT_FACTOR);
  Step(Held({0, 2, 0}, true));
  const Sphere* shot = shooter->flyingBall.Get();
  ASSERT_TRUE(shot);
  // The slower speed is the length of flyingDirection, the same way a laser's higher speed is
  // carried.
  EXPECT_NEAR(glm::length(shot->flyingDirection), Cannon::SLOW_SHOT_FACTOR, 1e-5);
  // Together with the steps before it, this reaches about 2.6 s after the hit, just past the end
  // of the slowing.
  Seconds(1.6);
  Step();
  EXPECT_FLOAT_EQ(shooter->shotSpeedFactor, 1);
  EXPECT_FLOAT_EQ(shooter->tocBan, 1);
}

TEST_F(CannonTest, ABlockingHitDoesNotSlowTheShots) {
  Ready();
  HitBy("Ball1");
  HitBy("BallLaser");
  Step();
  EXPECT_FLOAT_EQ(shooter->tocBan, 1);
}

// Ready() is left out on purpose, so the hit lands inside the three-second start block. Firing
// comes back at about 0.5 + 1.0 = 1.5 s, well before that block would have ended.
TEST_F(CannonTest, AHitDuringTheStartBlockEndsItWithItsOwnTime) {
  Seconds(0.5);
  HitBy("Ball");
  const double hitAt = engine::Time::time;
  const std::optional<double> back = FiringBackWithin(3);
  ASSERT_TRUE(back);
  EXPECT_NEAR(*back - hitAt, 1.0, STEP * 1.5);
}

class CannonFigureTest : public ShooterTest {
 protected:
  // This replaces the base setup without calling it, because the cannon is built by BuildShooter
  // with real art. It therefore has to reset the shared static state itself, and it sets the skin
  // before the shooter exists.
  void SetUp() override {
    engine::Time::Reset();
    engine::Random::Seed(5);
    engine::Input::Reset();
    GameState::Init();
    ChainTemplates::current = &templates;
    SphereController::currentTypes = {{SphereKind::Sphere1, 3}};
    // Skin 2 differs from the value 1 that TearDown restores, so names ending in 2 show that the
    // skin is really read.
    GetCanonData::i = 2;
    engine::GameObject& eye = scene->CreateObject("Main Camera");
    eye.SetPosition({0, 0, -10});
    camera = &eye.AddComponent<engine::Camera>();
    level = &scene->CreateObject("Level").AddComponent<FakeLevel>();
    shooter = &BuildShooter(*scene, &art);
  }
  void TearDown() override {
    GetCanonData::i = 1;
    ShooterTest::TearDown();
  }
  // The name on track 1, where the cannon's animations play, or an empty string when nothing
  // plays.
  std::string Playing() const {
    const engine::TrackEntryPtr now = shooter->skeletonAnimation->Current(1);
    return now ? now->Name() : "";
  }
  // Looks just at the first queued entry, the one that follows the current animation.
  std::string Queued() const {
    const auto queue = shooter->skeletonAnimation->Queued(1);
    return queue.empty() ? "" : queue.front()->Name();
  }
  engine::GameObject* Named(const char* name) const {
    for (engine::GameObject* o : scene->Objects())
      if (o->Name() == name) return o;
    return nullptr;
  }
  // BuildShooter is given its address, so it is a member that lasts through the test and not a
  // local of SetUp.
  engine::ArtLibrary art;
};

TEST_F(CannonFigureTest, TheCannonEntersThenIdlesWithItsTouchRegionHiddenMeanwhile) {
  Step();
  EXPECT_EQ(Playing(), "begin2");
  EXPECT_EQ(Queued(), "idle2");
  engine::GameObject* region = Named("CannonRegion");
  ASSERT_TRUE(region);
  EXPECT_FALSE(region->ActiveSelf());
  Seconds(MoveCannon::ENTRY_TIME - 0.1);
  EXPECT_FALSE(region->ActiveSelf());
  // The first step plus these two waits pass ENTRY_TIME by one frame, which is when the region
  // must be back and the idle loop playing.
  Seconds(0.1);
  EXPECT_TRUE(region->ActiveSelf());
  EXPECT_EQ(Playing(), "idle2");
}

TEST_F(CannonFigureTest, TheEntranceFollowsTheSkinAsItSettles) {
  Step();
  // The skin changes after the entrance has begun, so both the playing entry and the queued one
  // have to be replaced.
  GetCanonData::i = 3;
  Step();
  EXPECT_EQ(Playing(), "begin3");
  EXPECT_EQ(Queued(), "idle3");
}

TEST_F(CannonFigureTest, HitsPlayTheirAnimationOnceThenTheIdleLoop) {
  // Lets the entrance and the start block pass, so that the figure is idling before the first hit.
  Seconds(3.05);
  for (const auto& [tag, animation] : {std::pair{"Ball", "dongbang2"}, std::pair{"Ball1", "dongbang2"},
                                       std::pair{"BallLaser", "cantshoot2"}}) {
    engine::GameObject& shot = scene->CreateObject("Projectile");
    shot.SetTag(tag);
    shot.SetPosition(shooter->Pivot().Position());
    shot.AddComponent<engine::CircleCollider>(0.1f);
    Step();
    scene->Destroy(shot);
    EXPECT_EQ(Playing(), animation) << tag;
    EXPECT_EQ(Queued(), "idle2") << tag;
    Seconds(1.2);
    EXPECT_EQ(Playing(), "idle2") << tag;
  }
  // "BallLaser" is the last row and its hit was 1.2 s ago, so its face, which stays for two
  // seconds, is still there.
  engine::GameObject* face = Named(Cannon::CRY_EMO);
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->GetComponent<engine::SpriteRenderer>());
}

TEST_F(CannonTest, TheCannonLogsTheLevelsLoadOnItsFirstFrame) {
  std::vector<std::string> events;
  AnalyticsOutlet::Install([&](std::string_view name, std::string_view parameter, std::string_view value) {
    events.push_back(std::string(name) + "/" + std::string(parameter) + "/" + std::string(value));
  });
  Step();
  // The extra second shows that the load is logged once and not again on later frames.
  Seconds(1);
  // The listener holds a reference to the local vector, so it is removed before the vector goes
  // out of scope.
  AnalyticsOutlet::Install({});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "main/load/level" + std::to_string(LevelController::GetCurrentLevel()));
}

}  // namespace
}  // namespace shootertest
