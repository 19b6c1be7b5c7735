// What happens at the gaps after a match check: the run ahead rolls back when the balls
// facing each other match (after a pause when an explosion made the gap), else it stops;
// a rolled-back run meeting the run behind makes the chain reaction.
#include "ShotFixture.h"

namespace chaintest {
namespace {

TEST_F(ShotTest, AfterAnExplosionTheRunAheadOfMatchingKindsWaitsThenRollsBack) {
  const std::vector<Sphere*> run = Run({Y, G, R, R, R, G, B}, 3, 0.5f);
  Chain().OnListSpheresChanged(*run[3], 3);
  EXPECT_TRUE(GameState::IsReversing());
  EXPECT_FLOAT_EQ(run[0]->speed, 0) << "it waits while the explosion plays";
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(run[0]->speed, 0);
  EXPECT_EQ(run[0]->Direction(), 1);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(run[0]->speed, Sphere::REVERSE_SPEED);
  EXPECT_EQ(run[0]->Direction(), -1);
  EXPECT_EQ(run[1]->Direction(), -1) << "the whole run rolls back";
}

TEST_F(ShotTest, AfterAnExplosionTheRunAheadOfDifferentKindsStopsUntilTheRunBehindArrives) {
  const std::vector<Sphere*> run = Run({Y, G, R, R, R, B, Y, PUSHER}, 3, 0.5f);
  const float stoppedAt = run[0]->Location().x;
  Chain().OnListSpheresChanged(*run[3], 3);
  EXPECT_FALSE(GameState::IsReversing());
  EXPECT_FLOAT_EQ(run[0]->speed, 0);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(run[0]->Location().x, stoppedAt);
  EXPECT_FLOAT_EQ(run[5]->speed, 0.5f) << "the run behind goes on";
  ASSERT_TRUE(StepUntil([&] { return run[5]->Leader() != nullptr; }, 5));
  EXPECT_EQ(run[5]->Leader(), run[1]);
  EXPECT_TRUE(level->merges.size() == 1 && !level->merges[0].reversing);
  EXPECT_EQ(level->explosions.size(), 1u) << "a catching-up run checks nothing";
}

TEST_F(ShotTest, ARunWhoseGapEndsInAPusherRollsBackToIt) {
  Run({Y, G}, 3, 0.5f);
  const std::vector<Sphere*> wave = Run({PUSHER}, 1, 0.5f);
  Chain().ArrangeSpheres(false);
  EXPECT_TRUE(GameState::IsReversing());
  EXPECT_EQ(Balls()[0]->Direction(), -1);
  EXPECT_FLOAT_EQ(Balls()[0]->speed, Sphere::REVERSE_SPEED);
  ASSERT_TRUE(StepUntil([&] { return !level->merges.empty(); }, 3)) << "it meets the pusher";
}

TEST_F(ShotTest, OnceEveryBallIsOnThePathAStoppedLastRunRollsOnUnlessStillEntering) {
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 5));
  const float start = Chain().GetWaypoints()[0].x;
  const std::vector<Sphere*> run = Run({Y, G}, start + 2, 0.5f);
  Chain().ArrangeSpheres(false);
  EXPECT_FLOAT_EQ(run[0]->speed, 0) << "its last ball is well inside the path";
  // No ball is left to come and push it: waiting, it would hold the level for good.
  Step();
  EXPECT_FLOAT_EQ(run[0]->speed, Chain().defaultSpeed);
  EXPECT_FLOAT_EQ(run[1]->speed, Chain().defaultSpeed);
  EXPECT_EQ(run[0]->Direction(), 1);

  Place(*run[0], start + Sphere::SPACING + 0.3f);
  Step();
  ASSERT_LT(Chain().DistanceToLast(), SphereController::NEW_SEGMENT_GAP);
  Chain().ArrangeSpheres(false);
  EXPECT_FLOAT_EQ(run[0]->speed, Chain().defaultSpeed) << "a run still entering is left alone";
}

TEST_F(ShotTest, AStoppedRunWithARunBehindItWaitsForIt) {
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 5));
  const std::vector<Sphere*> run = Run({Y, G, R, R, R, B, PUSHER}, 3, 0.5f);
  Chain().OnListSpheresChanged(*run[3], 3);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(run[0]->speed, 0) << "only the rearmost run is restarted";
}

class SpawningGapTest : public ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    ChainTemplates::current = &touch;
  }
  TouchTemplates touch;
};

TEST_F(SpawningGapTest, AWaveCutBeforeItsPusherCameKeepsRolling) {
  // The rear of a wave explodes just before its pusher is put on the path: what is left
  // is the rearmost run, and the pusher will follow it. Stopped now, it would never move
  // again, and the level could never end.
  Build(Level({{{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}}}, {RandomWave(4, 4)}));
  ASSERT_TRUE(WaitForBalls(4, 0, 10));
  ASSERT_NE(Balls().back()->type, SphereKind::Pusher) << "the pusher comes once there is room";
  Sphere* front = Balls()[0];
  for (std::size_t i = 1; i < 4; ++i) Balls()[i]->willExplode = true;
  Chain().OnListSpheresChanged(*Balls()[1], 3);
  ASSERT_EQ(Balls().size(), 1u);
  const glm::vec3 at = front->Location();
  StepSeconds(1);
  EXPECT_GT(front->speed, 0);
  EXPECT_GT(front->Location().x, at.x + 0.3f);
  ASSERT_EQ(Balls().size(), 2u);
  EXPECT_EQ(Balls()[1]->type, SphereKind::Pusher);
  EXPECT_TRUE(StepUntil([&] { return Chain().spheres.empty(); }, 30)) << "it reaches the hole";
}

TEST_F(SpawningGapTest, AWaveCutWhileMoreBallsAreToComeStopsAndTheNextBallCatchesItUp) {
  Build(Level({{{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}}}, {RandomWave(8, 8)}));
  ASSERT_TRUE(WaitForBalls(4, 0, 10));
  Sphere* front = Balls()[0];
  for (std::size_t i = 1; i < Balls().size(); ++i) Balls()[i]->willExplode = true;
  Chain().OnListSpheresChanged(*Balls()[1], 3);
  ASSERT_EQ(Balls().size(), 1u);
  ASSERT_GE(Chain().DistanceToLast(), SphereController::NEW_SEGMENT_GAP);
  EXPECT_FLOAT_EQ(front->speed, 0) << "the rearmost run waits for the wave's next ball";
  const glm::vec3 at = front->Location();
  Step();
  ASSERT_EQ(Balls().size(), 2u);
  EXPECT_EQ(Balls()[1]->Leader(), nullptr) << "the next ball leads a run of its own";
  EXPECT_FLOAT_EQ(front->Location().x, at.x);
  ASSERT_TRUE(StepUntil([&] { return front->speed > 0; }, 10));
  EXPECT_NE(front->Follower(), nullptr) << "it rolls on once the run behind has met it";
}

TEST_F(ShotTest, ANewReversalWaitsForTheOneUnderWay) {
  Run({G}, 4, 0.5f);
  Run({G, B}, 2.5f, 0.5f);
  const std::vector<Sphere*> last = Run({B, PUSHER}, 0, 0.5f);
  GameState::BeginReversing();
  Chain().ArrangeSpheres(false);
  for (Sphere* s : Balls()) {
    EXPECT_FLOAT_EQ(s->speed, 0.5f) << "no second reversal";
    EXPECT_EQ(s->Direction(), 1);
  }
  (void)last;
}

TEST_F(ShotTest, ARolledBackRunThatMeetsAMatchingSeamExplodesAgain) {
  // R R R goes, G meets G G across the gap, and that group goes too; then Y and B face
  // each other and the run ahead stops.
  const std::vector<Sphere*> run = Run({Y, G, R, R, R, G, G, B}, 3, 0.5f);
  Chain().OnListSpheresChanged(*run[3], 3);
  ASSERT_TRUE(StepUntil([&] { return level->explosions.size() == 2; }, 3));
  EXPECT_EQ(level->explosions[1].size, 3);
  EXPECT_EQ(level->scores, (std::vector<int>{156, 156}));
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{Y, B}));
  EXPECT_FALSE(GameState::IsReversing());
  EXPECT_FLOAT_EQ(run[0]->speed, 0) << "Y and B do not match: the front stops";
  StepSeconds(1);
  EXPECT_EQ(level->explosions.size(), 2u);
}

TEST_F(ShotTest, AShotThatMakesAGroupExplodesItOnceItHasJoined) {
  const std::vector<Sphere*> run = Run({G, R, R, B, PUSHER}, 2, 0.5f);
  // The shot comes in behind the second R.
  Sphere* shot = Shoot(R, {run[2]->Location().x - 0.1f, -1, 0}, {0, 1, 0});
  ASSERT_TRUE(StepUntil([&] { return !level->explosions.empty(); }, 2));
  EXPECT_EQ(level->explosions[0].size, 3);
  EXPECT_EQ(shot->status, Sphere::Status::Destroyed);
  EXPECT_EQ(level->insertIndices, std::vector<int>{3});
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{G, B, PUSHER}));
}

}  // namespace
}  // namespace chaintest
