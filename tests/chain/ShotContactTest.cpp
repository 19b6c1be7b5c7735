// A shot touching a chain: which side of the touched ball it takes, the join at a run's
// front and in a run's middle, the push that makes room and its undoing, the pusher it
// flies through and hands over, the merge of runs, and shots that end on other things.
#include <cmath>

#include "ShotFixture.h"

namespace chaintest {
namespace {

// ---- the side rule ----

struct SideCase {
  // Becomes the last part of the generated test's name, so it must be unique in the suite and free
  // of spaces and dashes.
  const char* name;
  glm::vec3 from;       // where the shot is when it touches
  glm::vec3 direction;  // where it is flying
  bool front;           // takes the slot ahead of the touched ball
};

class SideRuleTest : public ShotTest, public ::testing::WithParamInterface<SideCase> {};

// The touched ball stands at x = -0.52: its front slot is at x = 0 and its back slot at
// x = -1.04 (where its neighbours stand).
TEST_P(SideRuleTest, TheShotTakesTheSlotTheRuleGives) {
  const SideCase& c = GetParam();
  // No speed is given, so the run stands still and the slot positions hold exactly: R at x = 0, G
  // at -0.52, B at -1.04, all at y = 1.
  const std::vector<Sphere*> run = Run({R, G, B}, 0);
  Sphere* touched = run[1];
  Sphere* shot = Shoot(Y, c.from, c.direction);
  // The contact is reported by hand with no step after the launch, so the rule is tried with the
  // shot exactly at `from`. Through the colliders, the position would depend on the frame in which
  // the two first overlap.
  shot->OnContactEnter(touched->Object());
  ASSERT_EQ(shot->status, Sphere::Status::Joining);
  if (c.front) {
    EXPECT_EQ(shot->jointLeader.Get(), run[0]);
    EXPECT_EQ(shot->jointFollower.Get(), touched);
    // The shot already has its place in the chain's order while it is still Joining, before any
    // frame has passed. Code that walks the list therefore meets balls that are not Moving yet.
    EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, Y, G, B}));
  } else {
    EXPECT_EQ(shot->jointLeader.Get(), touched);
    EXPECT_EQ(shot->jointFollower.Get(), run[2]);
    EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, Y, B}));
  }
}

// From (-0.42, 0.5) the front slot (0, 1) is 0.65 away and the back slot (-1.04, 1) is 0.80 away,
// so a straight shot goes front. The direction (-0.62, 0.5) points exactly at the back slot and
// overrules that. From (-0.2, 0.55) the distances are 0.49 and 0.95, and the same aim at the back
// slot no longer wins. The last two cases mirror the second and third.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideRuleTest,
    ::testing::Values(
        SideCase{"DeadCentreFromBehindGoesBack", {-0.52f, 0.48f, 0}, {0, 1, 0}, false},
        SideCase{"NearerTheFrontFlyingStraightGoesFront", {-0.42f, 0.5f, 0}, {0, 1, 0}, true},
        SideCase{"NearerTheFrontButFlyingAtTheBackSlotGoesBack", {-0.42f, 0.5f, 0}, {-0.62f, 0.5f, 0}, false},
        SideCase{"MuchNearerTheFrontGoesFrontWhateverTheAim", {-0.2f, 0.55f, 0}, {-0.84f, 0.45f, 0}, true},
        SideCase{"NearerTheBackFlyingStraightGoesBack", {-0.62f, 0.5f, 0}, {0, 1, 0}, false},
        SideCase{"NearerTheBackButFlyingAtTheFrontSlotGoesFront", {-0.62f, 0.5f, 0}, {0.62f, 0.5f, 0}, true}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

// ---- joining ----

TEST_F(ShotTest, AShotInFrontOfALeadBallJoinsAfterSixHundredthsWithNothingPushed) {
  // R leads at about x = 0 and the shot comes up at x = 0.45, on the hole side of it. There is no
  // ball ahead to move away, so this join waits for a time and not for a gap.
  const std::vector<Sphere*> run = Run({R, G, B, PUSHER}, 0, 0.5f);
  Sphere* shot = Shoot(Y, {0.45f, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(StepUntil([&] { return shot->status == Sphere::Status::Joining; }, 1));
  EXPECT_EQ(shot->jointLeader.Get(), nullptr);
  EXPECT_EQ(shot->jointFollower.Get(), run[0]);
  EXPECT_FALSE(run[0]->pushing);
  EXPECT_FLOAT_EQ(run[0]->speed, 0.5f) << "nothing is pushed";
  // 3/60 s is not yet past 0.06 s; 4/60 s is.
  Step(3);
  EXPECT_EQ(shot->status, Sphere::Status::Joining);
  Step();
  EXPECT_EQ(shot->status, Sphere::Status::Moving);
  // The shot takes the lead from the old front ball, which becomes its follower. A run has one
  // header, so both links have to change on the same frame.
  EXPECT_TRUE(shot->IsHeader());
  EXPECT_EQ(run[0]->Leader(), shot);
  EXPECT_FLOAT_EQ(shot->speed, 0.5f) << "the new lead ball goes on at its run's speed";
  EXPECT_TRUE(GameState::IsNormal());
}

TEST_F(ShotTest, AShotInTheMiddleJoinsOnceTheGapAlongThePathPassesTheJoinGap) {
  // R stands at x = 1, G at 0.48, B at -0.04 and Y at -0.56. The shot at 0.4 is just behind the
  // centre of G, so it takes the slot between G and B.
  const std::vector<Sphere*> run = Run({R, G, B, Y}, 1);
  Sphere* shot = Shoot(R, {0.4f, -1, 0}, {0, 1, 0});  // behind G (at x = 0.48)
  ASSERT_TRUE(StepUntil([&] { return shot->status == Sphere::Status::Joining; }, 1));
  ASSERT_EQ(shot->jointLeader.Get(), run[1]);
  ASSERT_EQ(shot->jointFollower.Get(), run[2]);
  EXPECT_TRUE(run[0]->pushing);
  EXPECT_FLOAT_EQ(run[0]->speed, Sphere::PUSH_SPEED) << "the run ahead makes room";
  // Cutting the run here lets R and G move off at the push speed while B and Y stay where they
  // are. With the link kept, B would follow G and the gap would never open.
  EXPECT_TRUE(run[2]->IsHeader()) << "the run is cut behind the ball ahead of the shot";
  float gap = PathDistance(*run[2], *run[1]);
  int frames = 0;
  // The gap is checked before each step, so each frame that begins in Joining must still have a
  // gap within the limit. The frame count ends the loop after two seconds if the join never comes.
  while (shot->status == Sphere::Status::Joining && frames++ < 120) {
    EXPECT_LE(gap, Sphere::JOIN_GAP);
    Step();
    gap = PathDistance(*run[2], *run[1]);
  }
  ASSERT_EQ(shot->status, Sphere::Status::Moving);
  EXPECT_GT(gap, Sphere::JOIN_GAP) << "it joined on the frame the gap passed " << Sphere::JOIN_GAP;
  // The gap grows by at most one frame of pushing, PUSH_SPEED / 60, between two checks. A join on
  // the first frame past the limit therefore cannot overshoot by more than that, and the 1e-4
  // covers float rounding.
  EXPECT_LT(gap, Sphere::JOIN_GAP + Sphere::PUSH_SPEED / 60 + 1e-4f) << "and not a frame later";
  EXPECT_EQ(shot->Leader(), run[1]);
  EXPECT_EQ(run[2]->Leader(), shot);
  EXPECT_FALSE(run[0]->pushing);
  EXPECT_FLOAT_EQ(run[0]->speed, 0) << "the push is undone";
}

struct PushCase {
  const char* name;
  // Added to the lead ball's speed while the push is on. Zero leaves the speed as the push set it.
  float changeDuringPush;  // what the run ahead's lead ball changed its speed by meanwhile
};

class PushUndoneTest : public ShotTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushUndoneTest, AfterTheJoinTheRunGoesOnAtTheSpeedBehindPlusWhatTheRunAheadChanged) {
  // The whole run rolls at 0.5 before the shot arrives, so undoing the push must leave 0.5 and not
  // a standstill, unlike in the test above.
  const std::vector<Sphere*> run = Run({R, G, B, Y, PUSHER}, 1, 0.5f);
  Sphere* shot = Shoot(R, {0.4f, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(StepUntil([&] { return shot->status == Sphere::Status::Joining; }, 1));
  ASSERT_TRUE(run[0]->pushing);
  EXPECT_FLOAT_EQ(run[0]->speed, 0.5f + Sphere::PUSH_SPEED);
  // The change goes on top of the pushed speed. Undoing the push has to take off just the push:
  // restoring a speed saved before it would lose this change, and the SpedUp case would end at 0.5
  // instead of 0.7.
  run[0]->SetSpeedAtOnce(run[0]->speed + GetParam().changeDuringPush);
  ASSERT_TRUE(UntilJoined(shot));
  const float expected = 0.5f + GetParam().changeDuringPush;
  EXPECT_NEAR(run[0]->speed, expected, 1e-5f);
  // The lead ball has its new speed on the frame of the join. One more step lets the other balls
  // take it over before all of them are compared.
  Step();
  for (Sphere* s : Balls()) EXPECT_NEAR(s->speed, expected, 1e-5f) << KindName(s->type);
}

INSTANTIATE_TEST_SUITE_P(Cases, PushUndoneTest,
                         ::testing::Values(PushCase{"Unchanged", 0}, PushCase{"SpedUp", 0.2f},
                                           PushCase{"SlowedDown", -0.3f}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(ShotTest, ARunStoppedByAMatchWhileAShotJoinsItsTailStaysStopped) {
  // The stop took the push away already; undoing it again would send the run rolling
  // back to the start for good.
  const std::vector<Sphere*> run = Run({R, G}, 0);
  // The shot flies straight up at x = -0.62, nearer the back slot of G at -0.52. G is the tail, so
  // the shot gets a leader and no follower.
  Sphere* shot = Shoot(Y, {-0.62f, 0.5f, 0}, {0, 1, 0});
  shot->OnContactEnter(run[1]->Object());
  ASSERT_EQ(shot->jointLeader.Get(), run[1]);
  ASSERT_EQ(shot->jointFollower.Get(), nullptr);
  EXPECT_FLOAT_EQ(run[0]->speed, Sphere::PUSH_SPEED);
  // Stop brings the pushed lead ball to 0 while the shot is still Joining. Taking PUSH_SPEED off
  // again at the join would give a negative speed, which moves a ball backwards even though its
  // direction stays 1.
  Chain().Stop(*run[1]);
  ASSERT_TRUE(UntilJoined(shot));
  for (Sphere* s : Balls()) {
    EXPECT_FLOAT_EQ(s->speed, 0) << KindName(s->type);
    EXPECT_EQ(s->Direction(), 1);
  }
}

TEST_F(ShotTest, AShotTouchingAnIcedBallBreaksOneLayerAndIsStillInserted) {
  // The shot comes up at x = -0.6, just behind the centre of G at -0.52. Breaking ice does not use
  // it up: it goes on to take the back slot, between G and B.
  const std::vector<Sphere*> run = Run({R, G, B}, 0);
  run[1]->iceLayer = 2;
  Sphere* shot = Shoot(Y, {-0.6f, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(UntilJoined(shot));
  EXPECT_EQ(run[1]->iceLayer, 1);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{R, G, Y, B}));
}

// ---- the pusher ----

TEST_F(ShotTest, AShotFliesThroughAPusherAndHandsItOverWhenItLeadsTheRunBehind) {
  // Run A ends in its pusher at x = 0; run B's lead ball stands 0.7 behind it.
  const std::vector<Sphere*> ahead = Run({R, G, PUSHER}, 1.04f);
  // B leads at x = -0.7, with Y and its own pusher behind it. The shot at x = -0.3 passes 0.3 from
  // the pusher at 0 and 0.4 from B, so it meets the pusher first.
  const std::vector<Sphere*> behind = Run({B, Y, PUSHER}, -0.7f);
  Sphere* pusher = ahead[2];
  ASSERT_NEAR(pusher->Location().x, 0, 1e-4f);
  Sphere* shot = Shoot(R, {-0.3f, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(StepUntil([&] { return shot->touchedPusher.Get() != nullptr; }, 1));
  EXPECT_EQ(shot->status, Sphere::Status::Flying) << "a shot flies on through the pusher";
  ASSERT_TRUE(StepUntil([&] { return shot->status != Sphere::Status::Flying; }, 1));
  ASSERT_EQ(shot->status, Sphere::Status::Joining);
  EXPECT_EQ(shot->jointLeader.Get(), nullptr);
  EXPECT_EQ(shot->jointFollower.Get(), behind[0]);
  // Remembered while the shot is Joining, because the pusher is handed over only when the join is
  // complete.
  EXPECT_TRUE(shot->pendingReplacingPusher);
  ASSERT_TRUE(UntilJoined(shot));
  EXPECT_NE(pusher->status, Sphere::Status::Moving) << "the pusher ahead is handed over";
  EXPECT_TRUE(shot->replacingPusher);
  EXPECT_TRUE(GameState::IsReplacingPusher());
  EXPECT_FLOAT_EQ(shot->speed, Sphere::REPLACE_SPEED) << "the run behind catches up";

  // It catches up and merges with the run ahead: the catch-up speed goes at once.
  ASSERT_TRUE(StepUntil([&] { return shot->Leader() != nullptr; }, 3));
  // The slot ahead of B is at x = -0.18, which is 0.7 behind G at 0.52. Neighbours stand 0.52
  // apart, so the run behind has about 0.18 to close. With the pusher gone, G is the ball it links
  // to.
  EXPECT_EQ(shot->Leader(), ahead[1]);
  EXPECT_FALSE(shot->replacingPusher);
  EXPECT_FALSE(GameState::IsReplacingPusher());
  EXPECT_FLOAT_EQ(ahead[0]->speed, 0) << "the merged run goes on without the extra 3.4";
  EXPECT_TRUE(GameState::IsNormal());
}

TEST_F(ShotTest, LeavingThePusherForgetsIt) {
  // The pusher stands at x = 1.48 and R at 2. The shot at 1.3 crosses the pusher and passes R at a
  // distance of 0.7, and with no run behind there is nothing for it to join.
  const std::vector<Sphere*> ahead = Run({R, PUSHER}, 2);
  Sphere* shot = Shoot(B, {1.3f, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(StepUntil([&] { return shot->touchedPusher.Get() != nullptr; }, 1));
  ASSERT_TRUE(StepUntil([&] { return shot->touchedPusher.Get() == nullptr; }, 1));
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
}

// ---- merging runs ----

struct MergeCase {
  const char* name;
  int aheadDirection;
  float aheadSpeed;
  bool checks;  // the seam gets its match check
};

class RunMergeTest : public ShotTest, public ::testing::WithParamInterface<MergeCase> {};

// Run A [G R R] ahead of run B [R B]; the seam would make R R R.
TEST_P(RunMergeTest, OnlyARunThatRolledBackChecksTheSeamOneFrameAfterTheContact) {
  const MergeCase& c = GetParam();
  // The last ball of A is at x = 0.46 and the lead ball of B at -0.5. They link at a spacing of
  // 0.52, so 0.44 has to close. At 0.5 that takes B about 0.9 s when A stands still, well inside
  // the limit of 3 s.
  const std::vector<Sphere*> a = Run({G, R, R}, 1.5f);
  const std::vector<Sphere*> b = Run({R, B}, -0.5f, 0.5f);
  a[0]->SetDirection(c.aheadDirection);
  a[0]->SetSpeedAtOnce(c.aheadSpeed);
  // The roll back is set up by hand on the lead ball, so the matching game state has to be raised
  // by hand too.
  if (c.aheadDirection < 0) GameState::BeginReversing();
  ASSERT_TRUE(StepUntil([&] { return !level->merges.empty(); }, 3));
  ASSERT_EQ(level->merges.size(), 1u);
  EXPECT_EQ(level->merges[0].reversing, c.aheadDirection < 0);
  EXPECT_EQ(b[0]->Leader(), a[2]);
  EXPECT_EQ(a[0]->Direction(), 1) << "the run ahead takes over the motion of the run behind";
  EXPECT_FLOAT_EQ(a[0]->speed, 0.5f);
  Step(3);
  if (c.checks) {
    ASSERT_EQ(level->explosions.size(), 1u) << "exactly one match check at the seam";
    EXPECT_EQ(level->explosions[0].size, 3);
    // The check waits for the frame after the merge, so a ball can vanish between the two. The
    // test after this one covers that case.
    EXPECT_EQ(level->explosions[0].frame, level->merges[0].frame + 1);
    EXPECT_FALSE(GameState::IsReversing());
  } else {
    // The three R balls stay next to each other unexploded, since a run that merely catches up
    // gets no seam check.
    EXPECT_TRUE(level->explosions.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunMergeTest,
                         ::testing::Values(MergeCase{"AfterRollingBack", -1, Sphere::REVERSE_SPEED, true},
                                           MergeCase{"CatchingUpAStoppedRun", 1, 0, false}),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(ShotTest, TheSeamCheckOfAVanishedBallStillEndsTheReversal) {
  const std::vector<Sphere*> a = Run({G, R}, 1.5f);
  const std::vector<Sphere*> b = Run({Y, B}, -0.5f, 0.5f);
  a[0]->SetDirection(-1);
  a[0]->SetSpeedAtOnce(Sphere::REVERSE_SPEED);
  GameState::BeginReversing();
  ASSERT_TRUE(StepUntil([&] { return !level->merges.empty(); }, 3));
  // This ball is half of the seam, so the check due on the next frame finds it gone. The reversal
  // still has to end there, although no match can be made.
  b[0]->MyDestroy();  // gone before the next frame
  Step(2);
  EXPECT_FALSE(GameState::IsReversing()) << "otherwise nothing could be fired again";
}

// ---- shots that touch something else ----

TEST_F(ShotTest, AThunderShotFliesOnThroughChainBalls) {
  // The shot's line runs straight through the centre of G at x = -0.52. The chain lies at y = 1,
  // so a height above 1.5 shows that it has crossed, and the count of three shows that it was not
  // inserted.
  Run({R, G, B}, 0);
  Sphere* shot = Shoot(SphereKind::Thunder, {-0.52f, -1, 0}, {0, 1, 0});
  StepSeconds(0.4);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
  EXPECT_GT(shot->Location().y, 1.5f);
  EXPECT_EQ(Balls().size(), 3u);
}

// What is expected after a shot meets an object with this tag. The tag doubles as the test's name.
struct EndCase {
  const char* tag;
  bool removesTheObject;
  bool blast;  // a bomb explosion where the object was
  int thunders;
};

class ShotEndTest : public ShotTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ShotEndTest, TheShotExplodesAndTheFlightEnds) {
  const EndCase& c = GetParam();
  int thunders = 0;
  // A second level, added after the fixture's own, that only counts thunders. Its pointer is set
  // before the first step, because CreateThunder writes through it.
  struct Counting : ShotLevel {
    int* count;
    void CreateThunder() override { ++*count; }
  };
  Counting& counting = scene->CreateObject("Counting").AddComponent<Counting>();
  counting.count = &thunders;
  touch.bombExplosion = [](engine::GameObject& o) { o.SetTag("Blast"); };

  engine::GameObject& thing = scene->CreateObject("Thing");
  thing.SetTag(c.tag);
  thing.SetPosition({0, 1, 0});
  thing.AddComponent<engine::CircleCollider>(0.3f);
  Sphere* shot = Shoot(R, {0, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(StepUntil([&] { return shot->status != Sphere::Status::Flying; }, 1));
  EXPECT_EQ(shot->status, Sphere::Status::Destroyed);
  EXPECT_TRUE(GameState::IsNormal());
  // One more frame goes by before the scene is searched, so the object's removal and the blast
  // have time to show.
  Step();
  EXPECT_EQ(scene->Find("Thing") == nullptr, c.removesTheObject);
  EXPECT_EQ(scene->FindWithTag("Blast") != nullptr, c.blast);
  EXPECT_EQ(thunders, c.thunders);
}

// Item is the one tag here whose object stays. ItemBoomb also brings a thunder, Ball1 is just
// removed, and the last two leave a blast behind.
INSTANTIATE_TEST_SUITE_P(Cases, ShotEndTest,
                         ::testing::Values(EndCase{"Item", false, false, 0}, EndCase{"ItemBoomb", true, false, 1},
                                           EndCase{"Ball1", true, false, 0}, EndCase{"vatcan", true, true, 0},
                                           EndCase{"BallThuong", true, true, 0}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.tag); });

TEST_F(ShotTest, AnUntaggedObjectDoesNotStopAShot) {
  engine::GameObject& thing = scene->CreateObject("Thing");
  thing.SetPosition({0, 1, 0});
  thing.AddComponent<engine::CircleCollider>(0.3f);
  Sphere* shot = Shoot(R, {0, -1, 0}, {0, 1, 0});
  // In the same 0.4 s the thunder shot above gets from y = -1 past y = 1.5, so this is time enough
  // to meet an object at y = 1.
  StepSeconds(0.4);
  EXPECT_EQ(shot->status, Sphere::Status::Flying);
}

}  // namespace
}  // namespace chaintest
