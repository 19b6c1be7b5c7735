// Shooters placed from a level's scene section: on their boss or alone, and the laser's
// flash with its glow kept at the cannon's height.
#include "ShotsFixture.h"
#include "bosses/Ban.h"
#include "bosses/BanOTren3.h"
#include "bosses/PatrollingBoss.h"
#include "bosses/SpriteBan.h"
#include "engine/render/SpriteRenderer.h"

namespace bosstest {
namespace {

// The shooter stands before its boss and its display in the section, so this also covers
// references to objects listed later. Indexes into placed.objects follow the section: 0 is the
// shooter, 1 the boss, 2 the bar and 3 the shooter without a boss.
TEST_F(ShotsTest, AShooterRidesOnItsBossAndPlaysItsPicture) {
  SceneObjectBuilder::Placed placed = PlaceShooting(
      R"([{"kind": "Ban", "boss": "b", "ballBoss": "Shot", "display": "bar"},
          {"kind": "BossManager", "id": "b", "position": [1, 2], "lives": 3},
          {"kind": "HealthBoss", "id": "bar", "position": [1, 3]},
          {"kind": "SpriteBan", "position": [-1, 1], "ballBoss": "Shot"}])");
  ASSERT_EQ(placed.problem, "");
  engine::GameObject& boss = *placed.objects[1];
  const Ban& ban = *placed.objects[0]->GetComponent<Ban>();
  EXPECT_EQ(placed.objects[0]->Parent(), &boss) << "it goes where its boss goes";
  // The Ban has no "position" of its own, so it has to sit exactly on its boss.
  EXPECT_EQ(placed.objects[0]->Position(), boss.Position());
  EXPECT_EQ(ban.boss.Get(), boss.GetComponent<BossManager>()->skeletonAnimation.Get());
  EXPECT_EQ(ban.display.Get(), placed.objects[2]);
  const SpriteBan& alone = *placed.objects[3]->GetComponent<SpriteBan>();
  ASSERT_TRUE(alone.boss) << "a shooter alone has a picture of its own";
  EXPECT_EQ(alone.boss->Object().Parent(), placed.objects[3]);
  // Hidden by hand first, so that finding it active after one frame shows the shooter's doing and
  // not the state it was placed in.
  placed.objects[2]->SetActive(false);
  Step();
  EXPECT_TRUE(placed.objects[2]->ActiveSelf()) << "Ban shows its boss's display";
  EXPECT_EQ(Clip(*boss.GetComponent<BossManager>()), "shoot");
}

// The shooter's clock must start when the boss appears, not when the scene does. By the rhythm of
// Ban with distance 1 the second shot follows 1.5 s after the first, at about 4 s, so exactly one
// shot is expected at 2.6 s.
TEST_F(ShotsTest, AHiddenBossHoldsItsShooterBack) {
  ASSERT_EQ(PlaceShooting(R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3},
      {"kind": "HienBoss", "boss": "b", "timeL": 2}, {"kind": "Ban", "boss": "b", "ballBoss": "Shot", "distance": 1}])")
                .problem,
            "");
  StepSeconds(2);
  EXPECT_TRUE(made.empty());
  StepSeconds(0.6);
  EXPECT_EQ(made.size(), 1u) << "the first shot 0.5 s after the boss came";
}

// With maxcount 0 no volley comes first, so the laser attack begins at once and the only things
// made are the flash and the laser.
TEST_F(ShotsTest, BanOTren3SlowsThePatrolToFourAndFiresItsLaserSilently) {
  MoveLaser& patrol = scene->CreateObject("Patrol").AddComponent<MoveLaser>();
  patrol.speed = 1;
  ASSERT_EQ(PlaceShooting(R"([{"kind": "BanOTren3", "position": [0, 2], "ballLaser": "Laser", "BanBallLaser": "Flash",
      "distance": 1, "maxcount": 0}])").problem, "");
  Step();
  // The patrol slows in the first frame, well before the laser is fired.
  EXPECT_EQ(patrol.speed, BanOTren3::LASER_PATROL_SPEED);
  StepSeconds(1.35);
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(scene->Find("Laser")->Position(), glm::vec3(0, 2, 0)) << "from the shooter itself";
  EXPECT_EQ(Played("bosstrum"), 0);
  StepSeconds(0.5);
  // The speed found at the start is put back, here within 1.85 s of the first frame.
  EXPECT_EQ(patrol.speed, 1);
}

// The glow takes its x from the flash, its y from the cannon and z = 0, whatever the flash's own z
// is.
TEST_F(ShotsTest, TheLaserFlashKeepsItsGlowAtTheCannonsHeight) {
  engine::GameObject& flash = Make(ProjectileTemplates::LASER_FLASH, {0.5f, 1.5f, -2});
  engine::GameObject* glow = flash.FindChild(ProjectileTemplates::LASER_GLOW);
  ASSERT_NE(glow, nullptr);
  // The glow is checked after a frame has run, since its place depends on the cannon and is kept
  // up to date while the flash lives.
  Step();
  EXPECT_EQ(glow->Position(), glm::vec3(0.5f, CANNON.y, 0));
  // Moving the cannon after the flash was made tells following it apart from reading its height
  // once.
  cannon->SetPosition({0, -2, 0});
  Step();
  EXPECT_EQ(glow->Position(), glm::vec3(0.5f, -2, 0));
}

// The beam hangs from the flash down to the cannon's height, however high the flash is.
TEST_F(ShotsTest, TheLaserBeamHangsFromTheFlashToTheCannon) {
  // A picture 6.4 units tall makes the expected scales easy to work out: the cannon is at -2.5, so
  // a flash at 1.5 needs a beam of 4 units, a scale of 0.625, and one at 2.5 needs 5 units,
  // 0.78125.
  engine::Sprite beam;
  beam.image = std::make_shared<engine::Image>(2, 32);
  beam.size = {0.4f, 6.4f};
  // SetUp registered the templates without a picture provider; registering them again with one
  // gives the beam something to draw.
  ProjectileTemplates::Register(*scene, [beam](std::string_view, std::string_view) { return beam; });
  for (const float height : {1.5f, 2.5f}) {
    engine::GameObject& flash = Make(ProjectileTemplates::LASER_FLASH, {0.5f, height, -2});
    engine::GameObject* picture = flash.FindChild(ProjectileTemplates::LASER_BEAM);
    ASSERT_NE(picture, nullptr);
    Step();
    const auto* drawn = picture->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(drawn, nullptr);
    // With the pivot at the top edge, stretching the picture moves only its lower end and the top
    // stays at the flash.
    EXPECT_EQ(drawn->GetSprite().pivot, glm::vec2(0.5f, 1)) << "it hangs from its top";
    // Scale times the picture's height is the drawn length, so this holds for a picture of another
    // size as well.
    EXPECT_NEAR(picture->LocalScale().y * beam.size.y, height - CANNON.y, 1e-4f) << height;
    scene->Destroy(flash);
  }
}

}  // namespace
}  // namespace bosstest

namespace bosstest {
namespace {

// Compares two scenes: `painted` has a provider, while the fixture's own scene was registered
// without one.
TEST_F(ShotsTest, ProjectilesTakeTheirPicturesFromTheProviderAndDrawNothingWithout) {
  engine::Scene painted("Painted");
  std::vector<std::string> asked;
  // The provider gets the ball's name and its tag apart: "BallBossKunai1-bua" arrives as
  // "BallBossKunai1" and "bua". Each request is written down so the test can check that split.
  ProjectileTemplates::Register(painted, [&](std::string_view name, std::string_view tag) {
    asked.push_back(std::string(name) + "/" + std::string(tag));
    engine::Sprite sprite;
    // BallLaser gets a sprite without an image, the case in which a provider has no picture to
    // offer; the projectile must still be made, only without a renderer.
    if (name != "BallLaser") sprite.image = std::make_shared<engine::Image>(2, 2);
    return sprite;
  });
  engine::GameObject* kunai = painted.Instantiate("BallBossKunai1-bua", {0, 0, 0});
  ASSERT_NE(kunai, nullptr);
  EXPECT_NE(kunai->GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(asked.back(), "BallBossKunai1/bua");
  EXPECT_EQ(painted.Instantiate("BallLaser", {0, 0, 0})->GetComponent<engine::SpriteRenderer>(), nullptr)
      << "an empty picture draws nothing";
  // Make uses the fixture's scene, not `painted`.
  EXPECT_EQ(Make("Ball1", {0, 0, 0}).GetComponent<engine::SpriteRenderer>(), nullptr) << "headless: no provider";
  for (const std::string& name : ProjectileTemplates::Names()) EXPECT_TRUE(painted.HasTemplate(name)) << name;
  // Each kind is registered once plain and once for each tag it can carry; 3 kinds and 2 tags
  // would give 3 * (1 + 2) = 9 names.
  EXPECT_EQ(ProjectileTemplates::Names().size(),
            ProjectileTemplates::Kinds().size() * (1 + ProjectileTemplates::CarriedTags().size()));
}

}  // namespace
}  // namespace bosstest
