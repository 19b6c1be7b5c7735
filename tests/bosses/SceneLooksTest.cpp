// The scene objects that are not creatures carry their own figure: the turret, whose gun
// turns with it and fires from the muzzle at the end of its barrel, the swap buttons at
// their reach, a boss shooter standing alone and the launcher, aimed at its destination
// and charging once per shot.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "bosses/PathedProjectile.h"
#include "bosses/SpriteBan.h"
#include "shooter/QuaySung.h"
#include "tests/bosses/BossFixture.h"

namespace bosstest {
namespace {

// A figure that knows the launcher's clip, one per kind asked for.
class KindRig : public engine::SkeletonRig {
 public:
  const std::vector<engine::RigAnimation>& Animations() const override {
    static const std::vector<engine::RigAnimation> clips = {{"idle", 1}, {"shoot", 0.5f}, {"charge", 2}};
    return clips;
  }
  void Draw(engine::Painter&, const engine::Skeleton&) override {}
};

class SceneLooksTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    looks.rigFor = [this](std::string_view kind) {
      auto& rig = rigs[std::string(kind)];
      if (!rig) rig = std::make_shared<KindRig>();
      return rig;
    };
    scene->RegisterTemplate("Shot", [](engine::GameObject&) {});
  }
  // The figure on the object's picture child; null when it has none.
  static const engine::Skeleton* Figure(const engine::GameObject& o) {
    for (const engine::GameObject* child : o.Children())
      if (child->Name() == SceneObjectBuilder::PICTURE) return child->GetComponent<engine::Skeleton>();
    return nullptr;
  }

  std::map<std::string, std::shared_ptr<engine::SkeletonRig>> rigs;
};

TEST_F(SceneLooksTest, EachObjectShowsTheFigureOfItsKindWhereItStands) {
  const SceneObjectBuilder::Placed placed = Place(R"([
      {"kind": "QuaySung", "position": [1.2, 1.8], "bullet": "Shot", "touchX": 0, "touchY": -2, "speed": 3},
      {"kind": "MoveCannonLeft", "position": [-1.35, -2.45]},
      {"kind": "MoveCannonRight", "position": [1.35, -2.45], "radius": 0.7},
      {"kind": "SpriteBan", "position": [0.5, 2.3], "ballBoss": "Shot"},
      {"kind": "PathedProjectileSpawner", "position": [-1.5, 2.3], "Projectile": "Shot", "destination": [0, -2]}])");
  ASSERT_EQ(placed.problem, "");
  const char* kinds[] = {"QuaySung", "MoveCannonLeft", "MoveCannonRight", "SpriteBan", "PathedProjectileSpawner"};
  for (std::size_t i = 0; i < placed.objects.size(); ++i) {
    SCOPED_TRACE(kinds[i]);
    const engine::Skeleton* figure = Figure(*placed.objects[i]);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->Rig(), rigs[kinds[i]]);
    EXPECT_EQ(figure->Object().Position(), placed.objects[i]->Position());
  }
  // The buttons' pictures are drawn at their reach.
  EXPECT_FLOAT_EQ(Figure(*placed.objects[1])->Object().LossyScale().x, 0.35f / SceneObjectBuilder::BUTTON_PICTURE_RADIUS);
  EXPECT_FLOAT_EQ(Figure(*placed.objects[2])->Object().LossyScale().x, 0.7f / SceneObjectBuilder::BUTTON_PICTURE_RADIUS);
  // The lone shooter plays its own figure.
  EXPECT_EQ(placed.objects[3]->GetComponent<SpriteBan>()->boss.Get(), Figure(*placed.objects[3]));
}

TEST_F(SceneLooksTest, TheTurretsGunTurnsWithItAndFiresFromTheEndOfItsBarrel) {
  QuaySung& gun = PlaceOne<QuaySung>(R"({"kind": "QuaySung", "position": [1.2, 1.8], "bullet": "Shot", "touchX": 0, "touchY": -2, "speed": 3})");
  const engine::Skeleton* figure = gun.skeletonAnimation.Get();
  ASSERT_TRUE(figure);
  Step();
  gun.Shoot();
  EXPECT_FLOAT_EQ(figure->Object().RotationZ(), gun.Object().RotationZ());
  EXPECT_NE(gun.Object().RotationZ(), 0);
  // The muzzle lies between the turret and its target, its barrel's length out.
  const glm::vec3 turret = gun.Object().Position(), muzzle = gun.duoisung->Position();
  EXPECT_NEAR(glm::length(muzzle - turret), std::fabs(SceneObjectBuilder::MUZZLE_OFFSET), 1e-4);
  EXPECT_NEAR(glm::length(gun.touchPoint - muzzle), glm::length(gun.touchPoint - turret) - glm::length(muzzle - turret), 1e-4);
}

TEST_F(SceneLooksTest, TheLauncherAimsAtItsDestinationAndChargesOncePerShot) {
  for (const glm::vec2 destination : {glm::vec2(0, -2), glm::vec2(2, 2.3f), glm::vec2(-1.5f, 3)}) {
    TearDown();
    SetUp();
    const std::string object = R"({"kind": "PathedProjectileSpawner", "position": [-1.5, 2.3], "Projectile": "Shot", "fireRate": 4, "destination": [)" +
                               std::to_string(destination.x) + ", " + std::to_string(destination.y) + "]}";
    PathedProjectileSpawner& launcher = PlaceOne<PathedProjectileSpawner>(object);
    const engine::Skeleton* figure = Figure(launcher.Object());
    ASSERT_TRUE(figure);
    // Its picture's barrel (down its local y) points at the destination.
    const glm::vec3 barrel = figure->Object().TransformPoint({0, -1, 0}) - figure->Object().Position();
    const glm::vec2 towards = glm::normalize(destination - glm::vec2(-1.5f, 2.3f));
    EXPECT_NEAR(barrel.x, towards.x, 1e-4);
    EXPECT_NEAR(barrel.y, towards.y, 1e-4);
    const auto charging = figure->Current(0);
    ASSERT_TRUE(charging);
    EXPECT_EQ(charging->Name(), "charge");
    EXPECT_TRUE(charging->Loop());
    // The 2 s clip runs at half speed: one pass per 4 s shot.
    EXPECT_FLOAT_EQ(figure->timeScale, 0.5f);
  }
}

TEST_F(SceneLooksTest, WithoutFiguresTheObjectsAreStillPlacedAndWork) {
  looks = {};
  const SceneObjectBuilder::Placed placed = Place(R"([
      {"kind": "MoveCannonLeft", "position": [-1.35, -2.45]},
      {"kind": "PathedProjectileSpawner", "position": [-1.5, 2.3], "Projectile": "Shot", "fireRate": 1, "destination": [0, -2]}])");
  ASSERT_EQ(placed.problem, "");
  const engine::Skeleton* figure = Figure(*placed.objects[1]);
  ASSERT_TRUE(figure);
  EXPECT_FALSE(figure->Current(0));
  EXPECT_FLOAT_EQ(figure->timeScale, 1);
  StepSeconds(1.1);
  int shots = 0;
  for (const engine::GameObject* o : scene->Objects()) shots += o->GetComponent<PathedProjectile>() != nullptr;
  EXPECT_EQ(shots, 1);
}

}  // namespace
}  // namespace bosstest
