// The turret: it turns away from its target, fires a bullet from its muzzle that ends
// exactly on the target and is removed there, one routine per Shoot().
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "shooter/QuaySung.h"

namespace {

// Where a bullet was when it left the scene: the test cannot read it afterwards.
class LastPlace : public engine::Component {
 public:
  // The pointer is borrowed: it must stay valid until the bullet is destroyed, since OnDestroy()
  // writes through it.
  explicit LastPlace(glm::vec3* out) : out_(out) {}
  void OnDestroy() override { *out_ = Object().Position(); }

 private:
  glm::vec3* out_;
};

class QuaySungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is shared between tests, and the flight time below is compared with the absolute
    // Time::time.
    engine::Time::Reset();
    scene->RegisterTemplate("Bullet", [this](engine::GameObject& b) {
      // Keeps a Ref to each bullet in firing order. The tests check it for null, because the
      // object goes away during the flight loop.
      bullets.push_back(&b);
      b.AddComponent<LastPlace>(&lastPlace);
    });
    engine::GameObject& body = scene->CreateObject("Turret");
    body.SetPosition({1, 1, 0});
    turret = &body.AddComponent<QuaySung>();
    engine::GameObject& muzzle = scene->CreateObject("Muzzle", &body);
    muzzle.SetLocalPosition({0, 0.4f, 0});
    turret->duoisung = &muzzle;
    turret->bullet = "Bullet";
    turret->touchPoint = {-2, -3, 0};
    turret->speed = 3;
    // This step puts the clock at 1/60 s before a test fires, which is the 1.0 / 60 in the landing
    // time below.
    scene->Step();
  }
  // Counts by elimination: whatever is not the turret or its muzzle is taken for a bullet, so
  // another helper object in the scene would be counted too.
  int Flying() const {
    int n = 0;
    for (engine::GameObject* o : scene->Objects())
      if (o->Name() != "Turret" && o->Name() != "Muzzle" && !o->IsDestroyed()) ++n;
    return n;
  }

  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("QuaySungTest");
  QuaySung* turret = nullptr;
  std::vector<engine::Ref<engine::GameObject>> bullets;
  // A start value far from the target, so the landing check cannot pass unless OnDestroy() wrote a
  // position.
  glm::vec3 lastPlace{999};
};

TEST_F(QuaySungTest, ItRegistersAsTheInstance) { EXPECT_EQ(QuaySung::instance.Get(), turret); }

TEST_F(QuaySungTest, TheBulletLandsExactlyOnTheTargetAndIsRemovedThere) {
  turret->Shoot();
  ASSERT_EQ(bullets.size(), 1u);
  // From (-2, -3) to (1, 1) is (3, 4) with length 5, so the direction is (0.6, 0.8).
  const glm::vec3 away = glm::normalize(glm::vec3(1, 1, 0) - turret->touchPoint);
  EXPECT_NEAR(turret->currentDirection.x, away.x, 1e-5);
  EXPECT_NEAR(turret->currentDirection.y, away.y, 1e-5);
  // Its up axis points along the direction, away from the target.
  const glm::vec3 up = turret->Object().TransformPoint({0, 1, 0}) - turret->Object().Position();
  EXPECT_NEAR(up.x, away.x, 1e-4);
  EXPECT_NEAR(up.y, away.y, 1e-4);
  // Read after Shoot(), so the muzzle has already turned with its parent: 0.4 along (0.6, 0.8)
  // from (1, 1) is (1.24, 1.32).
  const engine::GameObject* muzzle = turret->duoisung.Get();
  EXPECT_FLOAT_EQ(bullets[0]->Position().x, muzzle->Position().x);
  EXPECT_FLOAT_EQ(bullets[0]->Position().z, QuaySung::BULLET_DEPTH);
  const float distance = glm::length(turret->touchPoint - bullets[0]->Position());
  bool landed = false;
  // Leaving depth aside, the path is 5.4 units, or 1.8 s at speed 3. The 600 steps are only a
  // limit that keeps a lost bullet from looping forever.
  for (int i = 0; i < 600 && !landed; ++i) {
    scene->Step();
    if (bullets[0] && !bullets[0]->IsDestroyed()) {
      EXPECT_LE(glm::length(bullets[0]->Position() - turret->touchPoint), distance + 1e-4);
      continue;
    }
    landed = true;
    // Compared without a tolerance: the bullet has to be on the target itself when it is removed,
    // not just within one step of it.
    EXPECT_EQ(lastPlace, turret->touchPoint);
  }
  ASSERT_TRUE(landed);
  EXPECT_NEAR(engine::Time::time, 1.0 / 60 + distance / turret->speed, 2.0 / 60);
  scene->Step();
  EXPECT_EQ(Flying(), 0);
}

TEST_F(QuaySungTest, EachShootFiresItsOwnBullet) {
  turret->Shoot();
  // After half a second the first bullet has covered about 1.5 of its at least 5.4 units, so it is
  // still flying when the second is fired.
  for (int i = 0; i < 30; ++i) scene->Step();
  turret->Shoot();
  EXPECT_EQ(Flying(), 2);
  for (int i = 0; i < 600 && Flying() > 0; ++i) scene->Step();
  EXPECT_EQ(Flying(), 0);
  ASSERT_EQ(bullets.size(), 2u);
}

TEST_F(QuaySungTest, AnUnknownBulletFiresNothing) {
  turret->bullet = "Nothing";
  turret->Shoot();
  scene->Step();
  EXPECT_EQ(Flying(), 0);
}

}  // namespace
