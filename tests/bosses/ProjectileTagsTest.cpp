// Boss projectiles reach the balls and act by their tags as the chain says a tag acts: on
// a chain ball the freezing, thawing, darkening, hiding, recolouring and hammer tags; on
// a shot in the air the boss shot, obstacle, breakable, bomb item and fuse tags; every
// other tag changes nothing.
#include <optional>
#include <tuple>

#include "../chain/SpecialFixture.h"
#include "bosses/ProjectileTemplates.h"

namespace chaintest {
namespace {

struct TagCase {
  const char* tag;
  int ice;                               // on the touched ball before
  int iceAfter;
  std::vector<SphereKind> kindsAfter;    // any of these; empty: a normal colour
  // When set, the test stops after checking that the ball is gone, so iceAfter and kindsAfter are
  // not read.
  bool removed;
};

// Bullet adds one layer to what is there (0 to 1, 2 to 3), while xoabang clears all of it (2 to
// 0). Where a row lists several kinds, as for thunder3 and thunder4, any one of them passes. From
// Ball on the rows expect no change; Ball1 starts with ice to show that it keeps it.
const TagCase CHAIN_CASES[] = {
    {"Bullet", 0, 1, {G}, false},           {"Bullet", 2, 3, {G}, false},
    {"thunder", 0, 1, {G}, false},          {"xoabang", 2, 0, {G}, false},
    {"thunder1", 0, 0, {BLACK}, false},     {"thunder2", 0, 0, {SphereKind::Hidden}, false},
    {"thunder3", 0, 0, {BLACK, SphereKind::Hidden}, false},
    {"thunder4", 0, 0, {G, BLACK, SphereKind::Hidden}, false},
    {"thunder5", 0, 0, {}, false},          {"bua", 1, 0, {}, true},
    {"Ball", 0, 0, {G}, false},             {"Ball1", 1, 1, {G}, false},
    {"BallLaser", 0, 0, {G}, false},        {"Fire", 0, 0, {G}, false},
    {"vatcan", 0, 0, {G}, false},           {"BallThuong", 0, 0, {G}, false},
    {"ItemBoomb", 0, 0, {G}, false},
};

class ProjectileTagsTest : public SpecialTest {
 protected:
  void SetUp() override {
    SpecialTest::SetUp();
    ProjectileTemplates::Register(*scene);
  }
};

class ChainBallTagTest : public ProjectileTagsTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, TagCase>> {};

TEST_P(ChainBallTagTest, AProjectileReachingAChainBallDoesWhatItsTagDoes) {
  const auto& [kind, c] = GetParam();
  const std::vector<Sphere*> run = Run({R, G, B}, 1);
  Sphere* ball = run[1];
  ball->iceLayer = c.ice;
  // ball is a plain pointer and would dangle if the ball is removed; held turns false then, and
  // after the steps ball is read only once removal has been ruled out.
  const engine::Ref<Sphere> held(ball);
  const std::string name = std::string(kind) + "-" + c.tag;
  // The template's name joins kind and tag, such as MoveNgang-Bullet. The shot starts 0.3 above
  // the middle ball, whose two neighbours must come out unchanged.
  const engine::Ref<engine::GameObject> shot(scene->Instantiate(name, ball->Location() + glm::vec3(0, 0.3f, 0)));
  ASSERT_TRUE(shot) << name;
  EXPECT_EQ(shot->Tag(), c.tag);
  Step(2);
  EXPECT_FALSE(shot) << name << " is removed once it touched a ball";
  EXPECT_EQ(!held, c.removed) << name;
  if (c.removed) return;
  EXPECT_EQ(ball->iceLayer, c.iceAfter) << name;
  if (c.kindsAfter.empty()) {
    EXPECT_TRUE(IsNormalKind(ball->type)) << name;
  } else {
    EXPECT_NE(std::find(c.kindsAfter.begin(), c.kindsAfter.end(), ball->type), c.kindsAfter.end()) << name;
  }
  EXPECT_EQ(run[0]->type, R) << name << ": only the touched ball";
  EXPECT_EQ(run[2]->type, B) << name;
}

// Both kinds run against all 17 rows, 34 tests. The ice goes into the name because Bullet has two
// rows and the framework needs unique names: MoveNgang_Bullet_ice0 and MoveNgang_Bullet_ice2.
INSTANTIATE_TEST_SUITE_P(Tags, ChainBallTagTest,
                         ::testing::Combine(::testing::Values("MoveNgang", "BallBossKunai1"), ::testing::ValuesIn(CHAIN_CASES)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).tag + "_ice" +
                                  std::to_string(std::get<1>(info.param).ice);
                         });

struct ShotCase {
  const char* tag;
  // In the rows below this is always the opposite of projectileStays: whatever stops the shot is
  // used up with it.
  bool endsTheShot;
  bool projectileStays;  // still in the scene and shown
};

class ShotTagTest : public ProjectileTagsTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTagTest, AShotInTheAirEndsOnAProjectileThatItsTagStops) {
  const ShotCase& c = GetParam();
  const std::string name = std::string("MoveDown-") + c.tag;
  // Hangs 1.5 above the shot's start, right in its upward path.
  const engine::Ref<engine::GameObject> hanging(scene->Instantiate(name, {0, -1, 0}));
  ASSERT_TRUE(hanging);
  Shoot(R, {0, -2.5f, 0}, {0, 1, 0});
  StepSeconds(0.2);
  EXPECT_EQ(Flights(), c.endsTheShot ? 0 : 1) << name;
  // Removed and hidden both count as not staying; the Ref is tested first so that a removed object
  // is not dereferenced.
  EXPECT_EQ(static_cast<bool>(hanging) && hanging->ActiveSelf(), c.projectileStays) << name;
}

INSTANTIATE_TEST_SUITE_P(Tags, ShotTagTest,
                         ::testing::Values(ShotCase{"Ball1", true, false}, ShotCase{"vatcan", true, false},
                                           ShotCase{"BallThuong", true, false}, ShotCase{"ItemBoomb", true, false},
                                           ShotCase{"Fire", true, false}, ShotCase{"Ball", false, true},
                                           ShotCase{"thunder1", false, true}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace chaintest
