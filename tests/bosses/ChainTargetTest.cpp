// Where a projectile aimed at the chains goes, and the obstacle launcher.
#include <gtest/gtest.h>

#include "bosses/ChainTarget.h"
#include "bosses/Shooter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace {

// Checks which chain ball a projectile is aimed at, where the field ends, and how a Shooter
// launches a Projectile. Entries lays out a row of points whose x equals their index, so the x of
// a chosen point tells which entry was picked. The launcher tests build a bare scene and step it
// by hand, with one step before Shoot so that the launcher has taken up its speed.
std::vector<glm::vec3> Entries(int n) {
  std::vector<glm::vec3> positions;
  for (int i = 0; i < n; ++i) positions.emplace_back(static_cast<float>(i), 0, 0);
  return positions;
}

TEST(ChainTargetTest, WithSevenBallsEntryFourOrFiveIsFavouredAndTheLastNeverTaken) {
  engine::Random::Seed(11);
  constexpr int DRAWS = 6000;
  std::vector<int> hits(7, 0);
  for (int i = 0; i < DRAWS; ++i) ++hits[static_cast<std::size_t>(ChainTarget::Choose(Entries(7)).x)];
  EXPECT_EQ(hits[6], 0) << "the last entry is left out";
  // Six in ten favoured; the other four in ten spread over entries 0 to 5.
  const double favoured = (hits[4] + hits[5]) / static_cast<double>(DRAWS);
  // Entries 4 and 5 together get the favoured 0.6 plus two of the six even shares of 0.4, so 0.6 +
  // 0.133 = 0.733.
  EXPECT_NEAR(favoured, 0.6 + 0.4 * 2 / 6, 0.03);
  EXPECT_NEAR(hits[0] / static_cast<double>(DRAWS), 0.4 / 6, 0.02);
  EXPECT_NEAR(hits[4], hits[5], DRAWS * 0.04);
}

TEST(ChainTargetTest, FewBallsAndNone) {
  engine::Random::Seed(12);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(ChainTarget::Choose(Entries(2)).x, 0) << "two: the first";
    EXPECT_EQ(ChainTarget::Choose(Entries(1)).x, 0) << "one: that one";
    // The entries' x runs from 0 to 4 here, so staying below 4 means that the last one was not
    // picked.
    EXPECT_LT(ChainTarget::Choose(Entries(5)).x, 4) << "five: never favoured, never the last";
    EXPECT_EQ(ChainTarget::Choose({}), glm::vec3(0)) << "none: the origin";
  }
}

TEST(ChainTargetTest, TheFieldBoxIsOpen) {
  // Both limits lie outside the box: x 2.99 is still in and x 3 is out, y -3.99 is in and -4 is
  // out. The z of 9 plays no part.
  EXPECT_FALSE(ChainTarget::OutOfField({2.99f, -3.99f, 9}));
  EXPECT_TRUE(ChainTarget::OutOfField({3, 0, 0}));
  EXPECT_TRUE(ChainTarget::OutOfField({0, -4, 0}));
}

TEST(ShooterTest, ShootPutsTheProjectileAtTheLauncherUnderItsRegionAndStartsIt) {
  engine::Time::Reset();
  engine::Scene scene("Launch");
  engine::GameObject& region = scene.CreateObject("Region");
  region.SetPosition({1, 1, 0});
  region.SetLocalScale(2);
  engine::GameObject& gun = scene.CreateObject("Gun");
  gun.SetPosition({0.5f, -1, 0});
  gun.SetRotationZ(30);
  Shooter& launcher = gun.AddComponent<Shooter>();
  launcher.parentRegion = &region;
  launcher.defaultSpeed = 6;
  launcher.direction = {1, 0, 0};
  // The launcher copies defaultSpeed into speed during its first frame, so this step has to come
  // before Shoot.
  scene.Step();
  EXPECT_EQ(launcher.speed, 6);
  Projectile& shot = scene.CreateObject("Shot").AddComponent<Projectile>();
  launcher.Shoot(shot);
  EXPECT_EQ(shot.Object().Parent(), &region);
  EXPECT_NEAR(shot.Object().Position().x, 0.5f, 1e-5);
  EXPECT_NEAR(shot.Object().Position().y, -1, 1e-5);
  EXPECT_NEAR(shot.Object().RotationZ(), 30, 1e-3);
  // The local scale stays 1 under a region scaled by 2, while position and rotation are the
  // launcher's own in world terms.
  EXPECT_EQ(shot.Object().LocalScale(), glm::vec3(1));
  EXPECT_EQ(shot.state, Projectile::State::MOVE);
  scene.Step();
  EXPECT_NEAR(shot.Object().Position().x, 0.6f, 1e-5) << "6 units per second along its direction";

  launcher.autoMoveProjectile = false;
  Projectile& standing = scene.CreateObject("Standing").AddComponent<Projectile>();
  launcher.Shoot(standing);
  EXPECT_EQ(standing.state, Projectile::State::STAND);
}

TEST(ShooterTest, AProjectileOffTheScreenIsHandedToItsOwnerOrLeaves) {
  engine::Time::Reset();
  engine::Scene scene("Launch");
  Projectile& told = scene.CreateObject("Told").AddComponent<Projectile>();
  int calls = 0;
  const engine::Subscription s = told.onDestroy.Subscribe([&](Projectile& p) {
    ++calls;
    EXPECT_EQ(&p, &told);
  });
  Projectile& alone = scene.CreateObject("Alone").AddComponent<Projectile>();
  // At 600 units per second a frame covers 10 units, so both projectiles leave the screen almost
  // at once.
  for (Projectile* p : {&told, &alone}) {
    p->speed = 600;
    p->direction = {0, 1, 0};
    p->Move();
  }
  // The Ref is taken while the object is still there. It turns false once the object is destroyed,
  // where a plain pointer would dangle.
  const engine::Ref<engine::GameObject> aloneObject(&alone.Object());
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_EQ(calls, 1) << "told once, then it stands";
  EXPECT_FALSE(aloneObject) << "with nobody listening it removes itself";
}

}  // namespace
