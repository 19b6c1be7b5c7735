/*
 * Checks the boss creatures on two levels. The BossRigs tests take rigs from the library and ask
 * PoseOf for a clip at a given time, reading eyes, scale, alpha or flash without drawing. The
 * BossDrawTest tests play clips on a Skeleton's tracks, step the scene and count the recorded
 * batches, telling light from ordinary painting by the blend mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "chain/SceneObjects.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BossRig.h"
#include "tests/support/PixelMeasures.h"
#include "tests/support/RecordingRenderer.h"

namespace engine {
namespace {

using Eyes = BossRig::Eyes;

// Gives the rigs in the order of BossFamilies. Boss returns null for a name it does not know,
// which is why the first test asserts each rig before using it.
std::vector<std::shared_ptr<BossRig>> AllBosses(ArtLibrary& art) {
  std::vector<std::shared_ptr<BossRig>> rigs;
  for (const std::string& family : ArtLibrary::BossFamilies()) rigs.push_back(art.Boss(family));
  return rigs;
}

TEST(BossRigs, EveryCreatureKnowsEveryBossClipAndNoOther) {
  ArtLibrary art;
  // Keeps the loop below from passing on an empty or shortened list.
  ASSERT_GE(ArtLibrary::BossFamilies().size(), 5u);
  for (const auto& rig : AllBosses(art)) {
    ASSERT_TRUE(rig);
    SCOPED_TRACE(rig->Family());
    std::vector<std::string> names;
    for (const RigAnimation& a : rig->Animations()) {
      names.push_back(a.name);
      EXPECT_GT(a.length, 0) << a.name;
    }
    // Compares whole lists, so the order of the clips counts as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"idle", "hello", "trungdan", "die", "shoot", "shoott", "shootp", "caution", "bienmat", "hienra"}));
    // A near miss of a real name: clips are found by their full name, and an unknown one has no
    // length.
    EXPECT_FALSE(rig->LengthOf("idle1"));
  }
  EXPECT_FALSE(art.Boss("boss/nobody"));
}

TEST(BossRigs, EachCreatureIsPaintedAndLooksItsOwn) {
  ArtLibrary art;
  const auto rigs = AllBosses(art);
  std::vector<Image> bodies;
  for (const auto& rig : rigs) {
    SCOPED_TRACE(rig->Family());
    bodies.push_back(rig->Body().ToImage());
    EXPECT_GT(test::VisibleShare(bodies.back()), 0.15);
    EXPECT_GT(test::VisibleShare(rig->Mouth().ToImage()), 0.005);
    // Every state of the eyes is a picture of its own.
    std::vector<Image> eyes;
    for (Eyes e : {Eyes::Open, Eyes::Closed, Eyes::Hurt, Eyes::Dead}) {
      eyes.push_back(rig->EyesPicture(e).ToImage());
      EXPECT_GT(test::VisibleShare(eyes.back()), 0.002);
    }
    // Compares each pair once; the four states make six pairs.
    for (std::size_t i = 0; i < eyes.size(); ++i)
      for (std::size_t j = i + 1; j < eyes.size(); ++j) EXPECT_GT(test::MeanDifference(eyes[i], eyes[j]), 0.2) << i << " " << j;
  }
  // Bodies cover far more of their picture than eyes do, so a difference weighs more in the mean
  // and the bound can be 10 instead of 0.2.
  for (std::size_t i = 0; i < bodies.size(); ++i)
    for (std::size_t j = i + 1; j < bodies.size(); ++j)
      EXPECT_GT(test::MeanDifference(bodies[i], bodies[j]), 10) << rigs[i]->Family() << " and " << rigs[j]->Family();
}

TEST(BossRigs, IdleBreathesAndBlinks) {
  ArtLibrary art;
  for (const auto& rig : AllBosses(art)) {
    SCOPED_TRACE(rig->Family());
    int closed = 0, open = 0;
    // Start values beyond the expected scales, which lie near 1, so that the first sample replaces
    // both.
    float lowest = 2, highest = 0;
    // Samples one pass every 0.01 s, so the counts are hundredths of a second. The checks below
    // ask for at least 4 shut samples and, with 4, for more than 32 open ones.
    for (float t = 0; t < BossRig::IDLE_LENGTH; t += 0.01f) {
      const auto pose = rig->PoseOf("idle", t);
      closed += pose.eyes == Eyes::Closed;
      open += pose.eyes == Eyes::Open;
      lowest = std::min(lowest, pose.scale.y);
      highest = std::max(highest, pose.scale.y);
      EXPECT_EQ(pose.alpha, 1);
    }
    // A blink is brief: shut for a few frames of each pass, open the rest.
    EXPECT_GT(closed, 3);
    EXPECT_GT(open, closed * 8);
    EXPECT_GT(highest - lowest, 0.02f);
  }
}

TEST(BossRigs, AHitFlinchesAndRecovers) {
  ArtLibrary art;
  const auto rig = art.Boss("boss/slime");
  const auto struck = rig->PoseOf("trungdan", 0.03f);
  EXPECT_EQ(struck.eyes, Eyes::Hurt);
  EXPECT_GT(struck.glow, 0.8f);
  EXPECT_GT(struck.offset.y, 0.05f);  // knocked back
  EXPECT_LT(struck.scale.y, 0.92f);   // squashed
  // At its end the clip must be back at the rest pose, or the creature would jump when the idle
  // takes over.
  const auto after = rig->PoseOf("trungdan", BossRig::HIT_LENGTH);
  EXPECT_EQ(after.eyes, Eyes::Open);
  EXPECT_NEAR(after.glow, 0, 1e-4);
  EXPECT_NEAR(after.scale.x, 1, 1e-3);
  EXPECT_NEAR(glm::length(after.offset), 0, 1e-3);
}

TEST(BossRigs, ClipsMoveTheCreatureAsTheirNamesSay) {
  ArtLibrary art;
  const auto rig = art.Boss("boss/storm");
  // Vanishing ends unseen and stays so; appearing starts unseen and ends in full.
  EXPECT_EQ(rig->PoseOf("bienmat", 0).alpha, 1);
  EXPECT_NEAR(rig->PoseOf("bienmat", BossRig::VANISH_LENGTH).alpha, 0, 1e-4);
  // Time past the end holds the last pose. If it wrapped round to the start, the creature would be
  // back at full alpha.
  EXPECT_NEAR(rig->PoseOf("bienmat", BossRig::VANISH_LENGTH + 5).alpha, 0, 1e-4);
  EXPECT_NEAR(rig->PoseOf("hienra", 0).alpha, 0, 1e-4);
  const auto shown = rig->PoseOf("hienra", BossRig::APPEAR_LENGTH);
  EXPECT_EQ(shown.alpha, 1);
  EXPECT_NEAR(shown.scale.x, 1, 1e-3);
  EXPECT_EQ(shown.eyes, Eyes::Open);
  // The entrance pops up from nothing.
  EXPECT_LT(rig->PoseOf("hello", 0).scale.x, 0.1f);
  EXPECT_NEAR(rig->PoseOf("hello", BossRig::HELLO_LENGTH).scale.x, 1, 1e-3);
  // Dying crosses the eyes out, greys and fades, but lasts as long as the win waits.
  const auto dead = rig->PoseOf("die", BossRig::DIE_LENGTH);
  EXPECT_EQ(dead.eyes, Eyes::Dead);
  EXPECT_GT(dead.grey, 0.99f);
  EXPECT_LT(dead.alpha, 0.5f);
  EXPECT_GE(BossRig::DIE_LENGTH, 2.0f);
  // Caution glows all the way through.
  for (float t = 0; t < BossRig::CAUTION_LENGTH; t += 0.02f) EXPECT_GT(rig->PoseOf("caution", t).warning, 0.3f);
  EXPECT_EQ(rig->PoseOf("idle", 0.3f).warning, 0);
}

TEST(BossRigs, ShotsFlashWhereTheyLeave) {
  ArtLibrary art;
  const auto rig = art.Boss("boss/shade");
  // `side` is what the pose must report for the clip: -1 for a shot to the left, 0 for the middle,
  // 1 for the right. ShotPoint takes the same values and gives a point with x of the same sign.
  struct Case {
    const char* clip;
    float side;
  };
  for (const Case c : {Case{"shoot", 0}, Case{"shoott", -1}, Case{"shootp", 1}}) {
    SCOPED_TRACE(c.clip);
    // SHOT_AT is a fraction of the clip, so the product is the moment the shot leaves, in seconds.
    // The checks look at half that time, just after it, and at the clip's end.
    const float fire = BossRig::SHOOT_LENGTH * BossRig::SHOT_AT;
    EXPECT_EQ(rig->PoseOf(c.clip, fire * 0.5f).flash, 0);  // winding up
    const auto fired = rig->PoseOf(c.clip, fire + 0.01f);
    EXPECT_GT(fired.flash, 0.8f);
    EXPECT_GT(fired.mouth, 0.8f);
    EXPECT_EQ(fired.side, c.side);
    EXPECT_NEAR(rig->PoseOf(c.clip, BossRig::SHOOT_LENGTH).flash, 0, 1e-4);
  }
  EXPECT_LT(rig->ShotPoint(-1).x, -0.2f);
  EXPECT_GT(rig->ShotPoint(1).x, 0.2f);
  EXPECT_EQ(rig->ShotPoint(0).x, 0);
}

TEST(BossRigs, EveryBossKindHasItsOwnCreature) {
  ArtLibrary art;
  // Holds plain addresses to count distinct rigs: five boss kinds giving five entries means that
  // no two share a creature.
  std::set<const SkeletonRig*> rigs;
  int bosses = 0;
  for (const SceneKind& kind : SceneKinds::All()) {
    SCOPED_TRACE(kind.name);
    const auto rig = art.RigFor(kind.name);
    // Casting a null pointer gives null, so this branch accepts both a kind without a rig and one
    // whose rig is of another type.
    if (std::string_view(kind.family) != "boss") {
      // Turrets, buttons and shooters standing alone have figures of their own (FieldRigs).
      EXPECT_FALSE(std::dynamic_pointer_cast<BossRig>(rig));
      continue;
    }
    ++bosses;
    ASSERT_TRUE(rig);
    EXPECT_EQ(art.RigFor(kind.name), rig);  // shared, not made again
    rigs.insert(rig.get());
    EXPECT_EQ(rig.get(), art.Boss(ArtLibrary::BossFamilyOf(kind.name)).get());
  }
  EXPECT_EQ(bosses, 5);
  EXPECT_EQ(rigs.size(), 5u);
  EXPECT_FALSE(art.RigFor(""));
  // The lookup minds upper and lower case: BossManager, used by the drawing tests below, does have
  // a rig.
  EXPECT_FALSE(art.RigFor("bossmanager"));
}

class BossDrawTest : public ::testing::Test {
 protected:
  // Time is shared by all tests in the process, so each starts from a reset clock. The members
  // below, the skeleton included, are already built when this runs.
  void SetUp() override { Time::Reset(); }

  std::vector<test::RecordingRenderer::Batch> DrawOnce() {
    test::RecordingRenderer renderer;
    Painter painter(renderer);
    skeleton.Draw(painter);
    return renderer.batches;
  }
  static int Additive(const std::vector<test::RecordingRenderer::Batch>& batches) {
    int n = 0;
    for (const auto& b : batches) n += b.blend == BlendMode::Additive;
    return n;
  }

  // The order of these members matters: the skeleton's initializer uses both the library and the
  // scene, and members are built in the order they are declared.
  ArtLibrary art;
  Scene scene;
  Skeleton& skeleton = scene.CreateObject("Boss").AddComponent<Skeleton>(art.RigFor("BossManager"));
};

TEST_F(BossDrawTest, TheHitOnTrackOneLightsTheCreatureOverItsIdle) {
  skeleton.SetAnimation(0, "idle", true);
  scene.Step();
  const auto idle = DrawOnce();
  ASSERT_GE(idle.size(), 3u);  // shadow, body, eyes
  EXPECT_EQ(Additive(idle), 0);
  skeleton.SetAnimation(1, "trungdan", false);
  // Queues the idle behind the hit instead of replacing it, so the light shows first and track 1
  // then returns to a pose without it.
  skeleton.AddAnimation(1, "idle", true);
  scene.Step();
  EXPECT_GT(Additive(DrawOnce()), 0);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_EQ(Additive(DrawOnce()), 0);
}

TEST_F(BossDrawTest, AVanishedCreatureDrawsNothingUntilItAppears) {
  // Nothing is queued after this clip, so the creature stays in its last, unseen pose. The
  // appearing clip below is followed by an idle instead.
  skeleton.SetAnimation(1, "bienmat", false);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_TRUE(DrawOnce().empty());
  skeleton.SetAnimation(1, "hienra", false);
  skeleton.AddAnimation(1, "idle", true);
  for (int i = 0; i < 60; ++i) scene.Step();
  EXPECT_GE(DrawOnce().size(), 3u);
}

TEST_F(BossDrawTest, AMovingCreatureLeavesATrailThatCatchesUpAsItStandsAndAJumpLeavesNone) {
  skeleton.SetAnimation(0, "idle", true);
  scene.Step();
  const std::size_t standing = DrawOnce().size();
  // Moves 0.03 a step, up to x = 1.2, slowly enough to count as movement.
  for (int i = 1; i <= 40; ++i) {
    skeleton.Object().SetPosition({i * 0.03f, 0, 0});
    scene.Step();
    // Drawing after every step gives the trail each position in turn, as it would get them in
    // play.
    DrawOnce();
  }
  EXPECT_GE(DrawOnce().size(), standing + 2 * BossRig::TRAIL_LENGTH) << "a ghost and a glow for each trail point";
  for (int i = 0; i < 40; ++i) {
    scene.Step();
    DrawOnce();
  }
  EXPECT_EQ(DrawOnce().size(), standing) << "standing, the trail has caught up";
  // From 1.2 to 2 is 0.8 in a single step, against 0.03 before, which must be taken as a jump and
  // not as movement.
  skeleton.Object().SetPosition({2, 0, 0});
  scene.Step();
  EXPECT_EQ(DrawOnce().size(), standing) << "a reappearance elsewhere draws no trail";
}

TEST_F(BossDrawTest, TheCautionShowsItsWarningBadgeAndVanishingGlows) {
  skeleton.SetAnimation(1, "caution", true);
  scene.Step();
  const auto caution = DrawOnce();
  ASSERT_FALSE(caution.empty());
  EXPECT_EQ(caution.back().blend, BlendMode::Alpha) << "the badge is drawn last, over the glow";
  skeleton.SetAnimation(1, "bienmat", false);
  // Twenty steps stop partway through the vanishing; after the sixty used in the test above,
  // nothing would be drawn.
  for (int i = 0; i < 20; ++i) scene.Step();
  EXPECT_GE(Additive(DrawOnce()), 2) << "the light of vanishing";
}

}  // namespace
}  // namespace engine
