// A level's scene objects placed in the scene, and the bosses that come later.
#include "BossFixture.h"
#include "bosses/BossAppearance.h"
#include "bosses/HealthBars.h"

namespace bosstest {
namespace {

TEST_F(BossTest, TheObjectsArePlacedAsTheFileSays) {
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "BossManager", "id": "frog", "position": [1, 2, 0.5], "lives": 7, "radius": 1.5, "explosion": "BossHit"},
          {"kind": "BossManager4", "position": [-1, 2], "lives": 2},
          {"kind": "HealthBoss", "position": [1, 3]}])");
  // Stops here on a problem, since placed.objects is then empty and the indexing below would read
  // past its end.
  ASSERT_EQ(placed.problem, "");
  ASSERT_EQ(placed.objects.size(), 3u);
  engine::GameObject& frog = *placed.objects[0];
  EXPECT_EQ(frog.Name(), "frog");
  EXPECT_EQ(frog.Position(), glm::vec3(1, 2, 0.5f));
  const BossManager& boss = *frog.GetComponent<BossManager>();
  EXPECT_EQ(boss.lives, 7);
  EXPECT_EQ(boss.explosion, "BossHit");
  ASSERT_NE(frog.GetComponent<engine::CircleCollider>(), nullptr);
  EXPECT_FLOAT_EQ(frog.GetComponent<engine::CircleCollider>()->Radius(), 1.5f);
  ASSERT_TRUE(boss.skeletonAnimation);
  EXPECT_EQ(boss.skeletonAnimation->Object().Parent(), &frog);
  EXPECT_EQ(placed.objects[1]->GetComponent<engine::CircleCollider>(), nullptr) << "a counted boss is not touched";
  EXPECT_EQ(Sphere::c, 2);
  EXPECT_NE(placed.objects[2]->GetComponent<HealthBoss>(), nullptr);
}

TEST_F(BossTest, AnUnknownTemplatePlacesNothing) {
  // The faulty entry comes second, after one that could be placed, so the unchanged count shows
  // that a late problem leaves no earlier object behind.
  const std::size_t before = scene->ObjectCount();
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "HealthBoss", "position": [1, 3]}, {"kind": "BossManager", "position": [0, 2], "lives": 3, "explosion": "Smoke"}])");
  EXPECT_EQ(placed.problem, "scene[1].explosion: 'Smoke' is not a template of the play scene");
  EXPECT_TRUE(placed.objects.empty());
  EXPECT_EQ(scene->ObjectCount(), before);
}

TEST_F(BossTest, HienBossShowsTheBossAfterItsDelay) {
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "BossManager", "id": "boss", "position": [0, 2], "lives": 3},
          {"kind": "HienBoss", "boss": "boss", "timeL": 2}])");
  ASSERT_EQ(placed.problem, "");
  engine::GameObject& boss = *placed.objects[0];
  Step();
  EXPECT_FALSE(boss.ActiveSelf());
  // Touched while hidden; the maxlife of 3 at the end shows too that this cost nothing.
  Touch(*boss.GetComponent<BossManager>());
  EXPECT_EQ(boss.GetComponent<BossManager>()->lives, 3) << "a hidden boss takes no hits";
  // The delay is 2 s: still hidden after one frame plus 1.9 s, shown 0.2 s later.
  StepSeconds(1.9);
  EXPECT_FALSE(boss.ActiveSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(boss.ActiveSelf());
  Step();
  EXPECT_EQ(boss.GetComponent<BossManager>()->maxlife, 3);
}

TEST_F(BossTest, HienBoss2TakesTheBossAwayAgain) {
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "BossManager3", "id": "b", "position": [0, 2], "lives": 3},
          {"kind": "HienBoss2", "boss": "b", "timeL": 1, "timeHide": 2}])");
  ASSERT_EQ(placed.problem, "");
  // A Ref, because the boss is destroyed and not just hidden, and the test must be able to ask
  // about it afterwards.
  const engine::Ref<engine::GameObject> boss(placed.objects[0]);
  // Shown after 1 s and taken away 2 s later: present at 1.1 s and 2.9 s, gone at 3.1 s.
  StepSeconds(1.1);
  ASSERT_TRUE(boss);
  EXPECT_TRUE(boss->ActiveSelf());
  StepSeconds(1.8);
  EXPECT_TRUE(boss);
  StepSeconds(0.2);
  EXPECT_FALSE(boss) << "gone 3 s after the delay's first frame";
}

TEST_F(BossTest, HienBoss2TaySaysATransformingBossIsOnTheLevel) {
  SceneObjectBuilder::Placed placed = Place(
      R"([{"kind": "BossManager", "id": "b", "position": [0, 2], "lives": 3},
          {"kind": "HienBoss2Tay", "boss": "b", "timeL": 0.5, "speed": 4}])");
  ASSERT_EQ(placed.problem, "");
  // Already set right after placing, before the first frame, so a user of instance need not wait
  // for the delay.
  HienBoss2Tay* shower = HienBoss2Tay::instance.Get();
  ASSERT_EQ(shower, placed.objects[1]->GetComponent<HienBoss2Tay>());
  EXPECT_FLOAT_EQ(shower->speed, 4);
  // Either side of the 0.5 s delay: 0.4 s is too early, 0.6 s is past it.
  StepSeconds(0.4);
  EXPECT_FALSE(shower->isBossBienHinh);
  StepSeconds(0.2);
  EXPECT_TRUE(shower->isBossBienHinh);
  EXPECT_TRUE(placed.objects[0]->ActiveSelf());
}

}  // namespace
}  // namespace bosstest

namespace bosstest {
namespace {

// A kind added to the level format must also be built: every kind, with its required
// fields at the bottom of their ranges, gets its component.
TEST_F(BossTest, EveryKindOfTheLevelFormatIsBuilt) {
  for (const SceneKind& kind : SceneKinds::All()) {
    // A new scene for each kind, so that the id target is free again and nothing from the kind
    // before can stand in for a missing part.
    TearDown();
    SetUp();
    // Kind, empty id and position; the three maps start empty and are filled from the kind's
    // fields below.
    SceneObject object{kind.name, "", glm::vec3(0), {}, {}, {}};
    // The loop does not ask whether a field is required, so optional ones of these types are
    // filled too.
    for (const SceneField& field : kind.fields) {
      // A default wins over the lower bound; only a field without one gets lo.
      if (field.type == SceneField::Type::Whole || field.type == SceneField::Type::Number)
        object.numbers[field.name] = static_cast<float>(field.byDefault.value_or(field.lo));
      // The id of the boss placed first below, so the reference resolves.
      if (field.type == SceneField::Type::Object) object.names[field.name] = "target";
      if (field.type == SceneField::Type::Template) object.names[field.name] = "BossHit";
      if (field.type == SceneField::Type::Point) object.points[field.name] = {glm::vec3(0)};
      if (field.type == SceneField::Type::Points) object.points[field.name] = {glm::vec3(0), glm::vec3(1, 0, 0)};
    }
    // Placed first, so the object under test is placed.objects[1].
    SceneObject target{"BossManager2", "target", glm::vec3(0), {{"lives", 1}}, {}, {}};
    // The level's own kinds are built by the level; here a trigger stands for what it builds.
    const SceneObjectBuilder::Placed placed = SceneObjectBuilder::Place(
        *scene, {target, object}, {}, [](engine::GameObject& o, const SceneObject&) { o.AddComponent<engine::CircleCollider>(); });
    ASSERT_EQ(placed.problem, "") << kind.name;
    const engine::GameObject& made = *placed.objects[1];
    // An Obstacle is the copy of its template it carries.
    EXPECT_TRUE(made.GetComponent<engine::Component>() || !made.Children().empty()) << kind.name << " is placed empty";
  }
}

}  // namespace
}  // namespace bosstest
