// Every projectile kind ends: it hits the cannon (with its hit effect where and for as long
// as its kind says), arrives at its target point, or leaves at its bound. Homing turns
// towards its target with the damping that grows every frame.
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "ShotsFixture.h"
#include "bosses/BossAppearance.h"
#include "bosses/HomingProjectile.h"
#include "bosses/StraightProjectile.h"
#include "chain/ChainOutlet.h"
#include "engine/physics/Rigidbody.h"

namespace bosstest {
namespace {

// One row of the flight table: a projectile kind, its start and what its end must look like.
// effectAt alone decides whether a hit effect is expected, so a row can hit the cannon and still
// show none, as the first MoveDown row does.
struct Flight {
  const char* projectile;
  glm::vec3 from;
  bool hitsCannon;                 // else it ends at its target or bound with no effect
  std::optional<glm::vec2> effectAt;  // the hit effect's place
  float effectLife;
};

class ProjectileFlightTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    // current is shared by the whole program and points into this fixture, so TearDown has to
    // clear it before the fixture is destroyed.
    ChainTemplates::current = &templates;
    templates.bombExplosion = [](engine::GameObject& o) { o.SetName("Blast"); };
  }
  void TearDown() override {
    ChainTemplates::current = nullptr;
    ShotsTest::TearDown();
  }
  // Steps until `shot` is gone, at most `seconds`; the seconds it took, or none.
  std::optional<double> FlyOut(const engine::Ref<engine::GameObject>& shot, double seconds = 20) {
    const double start = engine::Time::time;
    while (shot && engine::Time::time - start < seconds) Step();
    // An empty result means the shot is still there; a flight of 0 s would still be a result, so
    // callers test for a value and not for a nonzero time.
    if (shot) return std::nullopt;
    return engine::Time::time - start;
  }
  ChainTemplates templates;
};

TEST_F(ProjectileFlightTest, EveryKindHitsTheCannonOrEndsAtItsTargetOrBound) {
  const Flight flights[] = {
      {"Ball1", {-1, 2, -5}, true, glm::vec2(CANNON), 1},
      {"BallLaser1", {-1, 2, -2}, true, glm::vec2(CANNON), 2},
      {"BallLaser", {0, 1, -2}, true, glm::vec2(CANNON), 2},
      {"BallSprite", {1, 2, 0}, true, glm::vec2(CANNON), 2},
      {"Ball", {-1, 2, -5}, false, std::nullopt, 0},
      {"BallBossKunai", {-1, 2, -5}, true, glm::vec2(CANNON), 2},
      {"BallSkullPhai", {1, 2, -2}, true, glm::vec2(CANNON), 2},
      {"BallSkullTrai", {-1, 2, -2}, true, glm::vec2(CANNON), 2},
      {"MoveDown", {0, 2, 0}, true, std::nullopt, 1},
      {"MoveDown", {2, 2, 0}, false, std::nullopt, 0},
      {"MoveNgang", {1, 2, 0}, false, std::nullopt, 0},
      {"BallBossKunai1", {1, 2, 0}, false, std::nullopt, 0},
  };
  for (const Flight& f : flights) {
    // Each row gets a fresh scene. The framework has already called SetUp once and calls TearDown
    // after the last row, so starting with TearDown keeps the calls in pairs.
    TearDown();
    SetUp();
    const engine::Ref<engine::GameObject> shot(&Make(f.projectile, f.from));
    ASSERT_TRUE(FlyOut(shot)) << f.projectile << " never ended";
    Step();
    EXPECT_EQ(Live("BossShotHit"), f.effectAt ? 1 : 0) << f.projectile;
    EXPECT_EQ(Live("Blast"), std::string(f.projectile) == "MoveDown" && f.hitsCannon ? 1 : 0) << f.projectile;
    if (f.effectAt) {
      const engine::GameObject* effect = scene->Find("BossShotHit");
      EXPECT_NEAR(effect->Position().x, f.effectAt->x, 1e-4) << f.projectile;
      EXPECT_NEAR(effect->Position().y, f.effectAt->y, 1e-4) << f.projectile;
      EXPECT_EQ(effect->Position().z, -1) << f.projectile << ": in front of the cannon";
      // Looks just before and just after the end of the effect's life: for a life of 2 s that is
      // about 1.9 s and 2.05 s after it was first seen.
      StepSeconds(f.effectLife - 0.1);
      EXPECT_EQ(Live("BossShotHit"), 1) << f.projectile;
      StepSeconds(0.15);
      EXPECT_EQ(Live("BossShotHit"), 0) << f.projectile << " shows its hit for " << f.effectLife << " s";
    }
  }
}

TEST_F(ProjectileFlightTest, Ball1ShowsItsHitWhereTheCannonIsNow) {
  HienBoss2Tay& shower = scene->CreateObject("Shower").AddComponent<HienBoss2Tay>();
  shower.speed = 2;
  const engine::Ref<engine::GameObject> shot(&Make("Ball1", {0, 0, 0}));
  Step();
  EXPECT_NEAR(shot->Position().y, -2.0f / 60, 1e-5) << "at HienBoss2Tay's speed";
  cannon->SetPosition({0.4f, -2.5f, 0});
  ASSERT_TRUE(FlyOut(shot));
  Step();
  const engine::GameObject* effect = scene->Find("BossShotHit");
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->Position().x, 0.4f, 1e-5) << "at the cannon, not at the point it aimed at";
}

TEST_F(ProjectileFlightTest, StraightShotsEndOnTheFrameTheyReachTheirPoint) {
  // Without its collider the cannon cannot end the flight, so each shot has to go all the way to
  // its point.
  cannon->GetComponent<engine::CircleCollider>()->SetEnabled(false);
  for (const char* kind : {"Ball1", "BallSprite", "BallLaser", "Ball"}) {
    const engine::Ref<engine::GameObject> held(&Make(kind, {-1, 1, 0}));
    int framesAtTarget = 0, frames = 0;
    while (held && frames++ < 600) {
      Step();
      // Counts frames that end with the shot still alive at exactly the target's height, which
      // would mean arrival and removal fell on different frames.
      if (held && held->Position().y == CANNON.y) ++framesAtTarget;
    }
    EXPECT_FALSE(held) << kind;
    EXPECT_EQ(framesAtTarget, 0) << kind << " is removed on the frame it gets there";
  }
}

TEST_F(ProjectileFlightTest, HomingTurnsTowardsItsTargetWithGrowingDamping) {
  engine::GameObject& shot = Make("BallSkullTrai", {-1, 2, 0});
  HomingProjectile& homing = *shot.GetComponent<HomingProjectile>();
  ASSERT_NE(shot.GetComponent<engine::Rigidbody>(), nullptr);
  shot.GetComponent<engine::Rigidbody>()->velocity = {0.5f, 3, 0};
  Step();
  EXPECT_EQ(homing.Speed, 6);
  EXPECT_EQ(homing.TargetPosition, CANNON);
  EXPECT_LT(homing.heading.x, 0) << "the left skull heads off to the left";
  EXPECT_EQ(shot.GetComponent<engine::Rigidbody>()->velocity.y, 0) << "the body never climbs or falls";
  float damping = homing.DampingStart;
  float angle = 10;
  for (int frame = 0; frame < 30; ++frame) {
    const glm::vec3 before = homing.heading;
    // Taken before the step and used for both angles, so the shot's own movement does not blur the
    // comparison.
    const glm::vec3 toTarget = glm::normalize(homing.TargetPosition - shot.Position());
    // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN.
    const float angleBefore = std::acos(std::clamp(glm::dot(before, toTarget), -1.0f, 1.0f));
    Step();
    // Grows by 3 a second, which is 0.05 a frame and 1.5 over the 30 frames.
    EXPECT_NEAR(homing.DampingStart, damping + 3.0f / 60, 1e-4);
    damping = homing.DampingStart;
    const float angleAfter = std::acos(std::clamp(glm::dot(homing.heading, toTarget), -1.0f, 1.0f));
    // damping already holds this frame's grown value here: at 3 the angle must shrink to 1 - 3/60
    // = 0.95 of what it was.
    EXPECT_NEAR(angleAfter, angleBefore * (1 - damping / 60), 2e-3) << "frame " << frame;
    angle = angleAfter;
  }
  EXPECT_LT(angle, 0.5f);
}

}  // namespace
}  // namespace bosstest
