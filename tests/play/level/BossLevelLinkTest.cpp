// A boss on the real play scene: its hits and death in the trace, the level won with the
// bonus in the score the result records, and the bonus's flight arriving afterwards.
#include "bosses/BossManagers.h"
#include "bosses/ProjectileTemplates.h"
#include "kit/scenes/Tags.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/ShotPictures.h"
#include "play/level/BossLevelLink.h"
#include "shooter/Cannon.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// Plays small levels whose scene section holds the objects under test, then reads the outcome from
// the trace events and from the main controller. PlayBossLevel wraps a section in a level with one
// straight path and one attack, and takes the first step, in which the objects are placed. The
// refused level is written out in full because that helper insists on a level that loads. The last
// test needs no scene and checks only the pictures of the projectiles.
class BossLevelTest : public PlayTest {
 protected:
  // The level file's scene objects, placed by the level as it starts.
  void PlayBossLevel(const char* section) {
    // The section is pasted in as raw JSON and must be an array; "[]" gives a level without scene
    // objects.
    const std::string level = std::string(R"({"paths": [[[0, 40], [0, -40]]], "attacks": [{"listBalls": "1 2 3 4 5 1 2"}],
                                             "score": 100000, "scene": )") + section + "}";
    Play(level);
    Step();
    ASSERT_TRUE(main->attacks) << main->loadError;
  }
  void TearDown() override {
    // The base goes first because it takes the scene down, and only then can the outlet be
    // expected to be empty.
    PlayTest::TearDown();
    EXPECT_EQ(BossOutlet::current, nullptr) << "the link leaves with its scene";
  }
};

TEST_F(BossLevelTest, ACountedBossDiesAndWinsTheLevelWithItsBonus) {
  PlayBossLevel(R"([{"kind": "BossManager2", "position": [0.5, 2], "lives": 2}])");
  Step();
  SphereController::a = 1;
  Step();
  const auto hits = Events("boss_hit");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]["boss"], "BossManager2");
  // Two lives less one hit leave one, so no death may be traced yet.
  EXPECT_EQ(hits[0]["lives"], 1);
  EXPECT_TRUE(Events("boss_dead").empty());
  SphereController::a = 0;
  Step();
  const auto dead = Events("boss_dead");
  ASSERT_EQ(dead.size(), 1u);
  // The death is traced at the boss's own place, x = 0.5 from the level text.
  EXPECT_FLOAT_EQ(dead[0]["x"].get<float>(), 0.5f);
  const auto end = Events("level_end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["won"], true);
  EXPECT_EQ(end[0]["reason"], "boss");
  EXPECT_EQ(end[0]["score"], BossManagerBase::WIN_BONUS) << "the result is recorded with the bonus in it";
  // The bonus is counted once in each score: the result holds it at once, while the running score
  // drops back to 0 and gets it only when the flight arrives.
  EXPECT_EQ(main->score, 0) << "and the running score gives it back";
  EXPECT_TRUE(main->isWin);
  ASSERT_TRUE(StepUntil([&] { return main->score == BossManagerBase::WIN_BONUS; }, 5)) << "the bonus's flight arrives";
  EXPECT_EQ(Events("bonus").size(), 1u);
}

TEST_F(BossLevelTest, ABossDyingAfterTheLevelEndedChangesNothing) {
  PlayBossLevel(R"([{"kind": "BossManager3", "position": [0, 2], "lives": 1}])");
  Step();
  // The level is ended as lost before the boss dies. The death is still traced, but there must be
  // no second level_end and no change to the win.
  main->OnComplete("gave_up");
  Sphere::a = 0;
  Step();
  EXPECT_EQ(Events("boss_dead").size(), 1u);
  const auto end = Events("level_end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]["won"], false);
  EXPECT_FALSE(main->isWin);
}

TEST_F(BossLevelTest, TheLevelPlacesItsBossesAsItStarts) {
  PlayBossLevel(R"([{"kind": "BossManager", "id": "boss", "position": [0.5, 2], "lives": 3},
                    {"kind": "HealthBoss", "position": [0.5, 2.6]}])");
  int bosses = 0;
  // Adds one for each object with a BossManager, so the HealthBoss beside it is not counted.
  for (engine::GameObject* o : scene->Objects()) bosses += o->GetComponent<BossManager>() != nullptr;
  EXPECT_EQ(bosses, 1);
  EXPECT_EQ(main->sphereControllers.size(), 1u);
}

TEST_F(BossLevelTest, AnObjectNamingATemplateTheSceneLacksRefusesTheLevel) {
  const std::string level = R"({"paths": [[[0, 40], [0, -40]]], "attacks": [{"listBalls": "1 2 3"}], "score": 100,
                               "scene": [{"kind": "BossManager", "position": [0, 2], "lives": 3, "explosion": "NoSuchBang"}]})";
  Play(level);
  Step();
  // The error names the object by its index in the scene list and then the field, which leads an
  // author to the exact entry.
  EXPECT_NE(main->loadError.find("scene[0].explosion"), std::string::npos) << main->loadError;
  EXPECT_TRUE(main->sphereControllers.empty()) << "no chain rolls on a refused level";
  ASSERT_EQ(Events("level_error").size(), 1u);
}

TEST_F(BossLevelTest, AProjectileOnTheCannonIsTracedWithTheTimeItBlocksFiring) {
  PlayBossLevel("[]");
  Cannon* cannon = nullptr;
  // Keeps the first cannon found and passes over the remaining objects.
  for (engine::GameObject* o : scene->Objects())
    if (!cannon) cannon = o->GetComponent<Cannon>();
  ASSERT_NE(cannon, nullptr);
  engine::GameObject& laser = scene->CreateObject("Laser");
  laser.SetTag(Tags::CANNON_LASER);
  // The trigger is called directly, so nothing has to fly into the cannon.
  cannon->OnTriggerEnter(laser);
  engine::GameObject& other = scene->CreateObject("Plain");
  other.SetTag(Tags::BALL);
  // An ordinary ball's tag must add no event, which is why the count below stays at one.
  cannon->OnTriggerEnter(other);
  const auto hits = Events("cannon_hit");
  ASSERT_EQ(hits.size(), 1u) << "only the cannon's own projectiles count";
  EXPECT_EQ(hits[0]["tag"], "BallLaser");
  EXPECT_FLOAT_EQ(hits[0]["seconds"].get<float>(), 4.0f);
}

TEST_F(BossLevelTest, TheSceneKnowsEveryProjectileAndTheCannonIsWhatTheyHit) {
  PlayBossLevel("[]");
  // The templates are registered even though this level's section is empty, so a boss can ask for
  // any of them by name.
  for (const std::string& name : ProjectileTemplates::Names()) EXPECT_TRUE(scene->HasTemplate(name)) << name;
  int cannons = 0;
  for (engine::GameObject* o : scene->Objects())
    if (o->GetComponent<Cannon>()) {
      ++cannons;
      EXPECT_TRUE(o->CompareTag(Tags::CANNON));
    }
  EXPECT_EQ(cannons, 1);
}

TEST(ShotPicturesTest, EveryProjectileKindIsDrawnWithAPaintedPicture) {
  engine::ArtLibrary art;
  for (const ProjectileTemplates::Kind& kind : ProjectileTemplates::Kinds()) {
    const std::string name = ShotPictures::NameFor(kind.name, kind.tag);
    EXPECT_TRUE(art.HasSprite(name)) << kind.name << " -> '" << name << "'";
  }
  // The tag takes part in the choice: a plain "Ball" tagged "thunder2" gets the thunder picture.
  EXPECT_EQ(ShotPictures::NameFor("Ball", "thunder2"), "shot/thunder") << "a carried effect shows";
  EXPECT_TRUE(art.HasSprite(ShotPictures::NameFor(ProjectileTemplates::LASER_FLASH, "")));
  // An unknown shot gives an empty name instead of some other shot's picture.
  EXPECT_EQ(ShotPictures::NameFor("NoSuchShot", "Ball"), "");
}

}  // namespace
}  // namespace playtest
