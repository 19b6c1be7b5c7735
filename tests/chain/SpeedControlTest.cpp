/*
 * Steps a chain frame by frame and checks how its runs change speed and direction: the entry rush,
 * the pauses, the backward runs and the joining of an inserted ball. Most tests first let a wave
 * settle to the default speed of 0.5, because pause and backward act only on a run at that speed,
 * then trigger one control and compare speed, direction or remaining distance just before and just
 * after its time limit. The join tests build on the same fixture and set up by hand the state of a
 * ball gliding into a run, then step until it moves with the chain. Pause and backward state is
 * static, shared by all runs rather than held by one ball.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "ChainFixture.h"

namespace chaintest {
namespace {

class SpeedControlTest : public ChainTest {
 protected:
  // A long path with one wave of three balls, stepped until the wave rolls at the default
  // speed; returns its lead ball.
  Sphere* RollingWave() {
    Build(Level({Winding(80)}, {Listed("1 2 3")}));
    // Expectations instead of assertions, since a fatal assertion can only be used in a function
    // returning void. The extra 0.1 s in the second wait puts the wave safely past the end of its
    // slowdown.
    EXPECT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
    EXPECT_TRUE(StepUntil([&] { return engine::Time::time > Chain().endSlowDownTime + 0.1; }, 10));
    return Balls().front();
  }
  // From the ball itself, not from the waypoint that begins its segment.
  float DistanceToEnd(const Sphere& s) {
    // The ball's own figure is measured from the waypoint at its path index, so the stretch
    // already covered beyond that point is taken off. A falling result means rolling forward, a
    // growing one rolling back.
    return s.GetDistanceToEnd() - glm::length(s.Location() - Chain().GetWaypoints()[s.pathIndex]);
  }
};

TEST_F(SpeedControlTest, ANewWaveEntersAtFourAndSlowsToTheDefaultWhenTheRushEnds) {
  Build(Level({Winding(80)}, {Listed("1 2 3")}));
  ASSERT_TRUE(StepUntil([&] { return !fake->waves.empty(); }, 5));
  const double waveStart = engine::Time::time;
  Sphere* front = Balls().front();
  const double end = Chain().endSlowDownTime;
  EXPECT_NEAR(end - waveStart, 5.0, 1e-6);
  // The rush speed and its target are set when the front is first updated, not at spawning, so
  // they can be checked only after this frame.
  Step();  // the front's first frame
  EXPECT_FLOAT_EQ(front->speed, 4.0f);
  EXPECT_EQ(front->tweeningTo, std::optional<float>(0.5f));
  const double rushStart = engine::Time::time;

  // Linear on the way down.
  StepSeconds(2);
  // The descent covers 4 - 0.5 = 3.5 over the rest of the rush, and the ball lags the clock by one
  // frame. After 2 s the fraction is about 1.98 / 4.98 = 0.4, giving a speed near 2.6.
  const double fraction = (engine::Time::time - rushStart - 1.0 / 60) / (end - rushStart);
  EXPECT_NEAR(front->speed, 4.0 - 3.5 * fraction, 0.02);

  // Half a frame of slack absorbs the rounding of summed frame times; the Step after it carries
  // the ball past the end, where the target is cleared.
  ASSERT_TRUE(StepUntil([&] { return engine::Time::time >= end - 1.0 / 120; }, 5));
  Step();
  EXPECT_FLOAT_EQ(front->speed, 0.5f);
  EXPECT_FALSE(front->tweeningTo);

  // A ball that starts a run after the rush ended takes the default speed at once.
  Sphere* late = Chain().Spawn(true, SphereKind::Sphere4);
  Step();
  EXPECT_FLOAT_EQ(late->speed, 0.5f);
}

TEST_F(SpeedControlTest, ThePauseItemFreezesRunsAtTheDefaultSpeedForFiveSeconds) {
  Sphere* front = RollingWave();
  SphereController::Pause();
  EXPECT_TRUE(SphereController::isPausing);
  Step();
  // Taken after one frame, so the pause has already reached the front. The position must then stay
  // exactly equal, not just close, up to 4.8 s; another 0.3 s passes the five-second limit.
  const glm::vec3 held = front->Location();
  StepSeconds(4.8);
  EXPECT_EQ(front->Location(), held);
  EXPECT_TRUE(Balls()[1]->isPausing) << "followers copy the pause";
  StepSeconds(0.3);
  EXPECT_FALSE(SphereController::isPausing);
  Step();
  EXPECT_NE(front->Location(), held);
}

TEST_F(SpeedControlTest, ARunStillRushingInKeepsMovingThroughAPause) {
  Build(Level({Winding(80)}, {Listed("1 2 3")}));
  ASSERT_TRUE(StepUntil([&] { return !fake->waves.empty(); }, 5));
  Step(2);
  Sphere* front = Balls().front();
  SphereController::Pause();
  const float before = DistanceToEnd(*front);
  StepSeconds(1);
  // A run at the default speed would cover only 0.5 in this second, so a gain of more than 1 shows
  // that the rush went on.
  EXPECT_LT(DistanceToEnd(*front), before - 1.0f);
  EXPECT_GT(front->speed, 0.5f);
}

TEST_F(SpeedControlTest, TheDialogPauseStopsEveryRunButNotTheTrace) {
  Build(Level({Winding(80)}, {Listed("1 2 3")}));
  ASSERT_TRUE(StepUntil([&] { return scene->Find("Trace") != nullptr; }, 2));
  ASSERT_TRUE(StepUntil([&] { return !fake->waves.empty(); }, 5));
  // Thirty frames are half a second, well inside the five-second rush. The pause item would leave
  // such a run moving, which is what sets this pause apart.
  Step(30);
  GameState::pauseGame = true;
  Sphere* front = Balls().front();
  Sphere* trace = scene->Find("Trace")->GetComponent<Sphere>();
  const glm::vec3 ball = front->Location(), marker = trace->Location();
  StepSeconds(0.5);
  EXPECT_EQ(front->Location(), ball) << "even in its entry rush";
  EXPECT_NE(trace->Location(), marker);
}

TEST_F(SpeedControlTest, ABackwardRunTurnsDefaultSpeedRunsBackForOnePointThreeSeconds) {
  Sphere* front = RollingWave();
  const float before = DistanceToEnd(*front);
  SphereController::Backward();
  EXPECT_TRUE(GameState::IsBackwarding());
  Step();
  EXPECT_TRUE(front->isBackwarding);
  EXPECT_EQ(front->Direction(), -1);
  EXPECT_FLOAT_EQ(front->speed, Sphere::BACKWARD_SPEED);
  EXPECT_EQ(Balls()[1]->Direction(), -1) << "followers copy the direction";
  // With the frame before it this makes about 1.22 s, just short of the 1.3 s limit; the 0.2 s
  // further down leads past it.
  StepSeconds(1.2);
  EXPECT_GT(DistanceToEnd(*front), before + 2.5f);
  StepSeconds(0.2);
  EXPECT_FALSE(GameState::IsBackwarding());
  EXPECT_FALSE(front->isBackwarding);
  EXPECT_EQ(front->Direction(), 1);
  EXPECT_FLOAT_EQ(front->speed, 0.5f);
}

TEST_F(SpeedControlTest, ABackwardRunEndsAPause) {
  Sphere* front = RollingWave();
  SphereController::Pause();
  Step();
  SphereController::Backward();
  // The flag must drop at once, without a frame in between; otherwise the run would stay held when
  // it should roll back.
  EXPECT_FALSE(SphereController::isPausing);
  const float before = DistanceToEnd(*front);
  StepSeconds(0.5);
  EXPECT_GT(DistanceToEnd(*front), before + 1.0f);
}

TEST_F(SpeedControlTest, OverlappingBackwardRunsStackUntilTheLastEnds) {
  Sphere* front = RollingWave();
  SphereController::Backward();
  StepSeconds(0.5);
  SphereController::Backward();
  // The first run ends at 1.3 s: the balls turn forward, but one run is still going, so
  // they turn back on the next frame.
  StepSeconds(0.8);
  Step();
  EXPECT_TRUE(GameState::IsBackwarding());
  Step();
  EXPECT_EQ(front->Direction(), -1);
  EXPECT_FLOAT_EQ(front->speed, Sphere::BACKWARD_SPEED);
  StepSeconds(0.6);
  EXPECT_FALSE(GameState::IsBackwarding());
  EXPECT_EQ(front->Direction(), 1);
  EXPECT_FLOAT_EQ(front->speed, 0.5f);
}

TEST_F(SpeedControlTest, AContinuesBackwardRunLastsFiveSecondsAndResumesTheLevel) {
  Sphere* front = RollingWave();
  SphereController::isPausing = true;
  SphereController::endPausedTime = engine::Time::time + 1;
  SphereController::BackwardAds();
  EXPECT_EQ(fake->resumed, 1);
  EXPECT_TRUE(SphereController::isPausing) << "it leaves the pause flag alone";
  // Cleared by hand so that a pause cannot interfere with the motion checked below. An ordinary
  // backward run would have cleared it itself.
  SphereController::isPausing = false;
  StepSeconds(4.9);
  EXPECT_EQ(front->Direction(), -1);
  StepSeconds(0.2);
  EXPECT_EQ(front->Direction(), 1);
  EXPECT_FALSE(GameState::IsBackwarding());
}

TEST_F(SpeedControlTest, ARunEasingOrPushedIgnoresPauseAndBackward) {
  Sphere* front = RollingWave();
  front->SetSpeedAtOnce(1.5f);  // as if pushed or catching up
  SphereController::Pause();
  SphereController::isPausing = true;
  // The state is entered directly because Backward() would end the pause, and here both must be
  // active together. Nothing else closes it, so the test ends it itself below.
  GameState::BeginBackwarding();
  const float before = DistanceToEnd(*front);
  StepSeconds(0.5);
  EXPECT_EQ(front->Direction(), 1);
  // At 1.5 for half a second the run covers 0.75, forward and at full speed, as if neither control
  // were on.
  EXPECT_NEAR(before - DistanceToEnd(*front), 0.75f, 0.05f);
  GameState::EndBackwarding();
}

TEST_F(SpeedControlTest, SetSpeedWritesDirectlyWhilePushingOrCatchingUp) {
  Sphere* front = RollingWave();
  front->tweeningTo = 0.5f;
  front->pushing = true;
  front->SetSpeed(3);
  EXPECT_FLOAT_EQ(front->speed, 3);
  front->pushing = false;
  front->replacingPusher = true;
  front->SetSpeed(2);
  EXPECT_FLOAT_EQ(front->speed, 2);
  front->replacingPusher = false;
  // Otherwise a target whose rush has ended is taken at once.
  front->SetSpeed(2);
  // The argument 2 is not used here: with neither flag set, the stored target of 0.5 wins because
  // its rush is over.
  EXPECT_FLOAT_EQ(front->speed, 0.5f);
}

// Adds to the rolling wave a ball caught midway through its insertion, so joining can be tested
// without firing a shot.
class JoinTest : public SpeedControlTest {
 protected:
  // A fresh ball gliding in between `lead` and `follow` (either may be none), as an
  // inserted shot does.
  Sphere* Insert(Sphere* lead, Sphere* follow) {
    Sphere* shot = SphereController::Spawn(*scene, SphereKind::Sphere6);
    SphereController& chain = Chain();
    // The list runs from front to back: the new ball takes the follower's place and pushes it
    // back, or goes right behind the leader. At least one neighbour must be given, since path
    // index and position are copied from it.
    int at = follow ? follow->ListIndex() : lead->ListIndex() + 1;
    chain.spheres.insert(chain.spheres.begin() + at, engine::Ref<Sphere>(shot));
    shot->controller = &chain;
    shot->onDestroyed.Subscribe(chain, [&chain](Sphere& s) { chain.OnSphereDestroyed(s); });
    shot->jointLeader = lead;
    shot->jointFollower = follow;
    shot->pathIndex = (follow ? follow : lead)->pathIndex;
    shot->PlaceAt((follow ? follow : lead)->Location() + glm::vec3(0.3f, 0, 0));
    shot->BeginJoining();
    shot->beginJointTime = engine::Time::time;
    if (lead) {
      Sphere* head = lead->GetHead();
      // Saved before the push is added, or the stored speed would include the push. A head at 0.5
      // stores 0.5 and then moves at 0.5 plus the push.
      shot->speedBeforePushing = head->speed;
      head->SetSpeedAtOnce(head->speed + Sphere::PUSH_SPEED);
      head->pushing = true;
      lead->OnCut();
    }
    return shot;
  }
};

TEST_F(JoinTest, ABallInFrontOfARunJoinsSixHundredthsOfASecondLater) {
  Sphere* front = RollingWave();
  Sphere* shot = Insert(nullptr, front);
  const double inserted = engine::Time::time;
  ASSERT_TRUE(StepUntil([&] { return shot->status == SphereStatus::Moving; }, 1));
  EXPECT_GT(engine::Time::time - inserted, Sphere::JOIN_TIME);
  // The join can only happen on a frame, so it may come up to one frame after the limit; the last
  // term allows for rounding.
  EXPECT_LE(engine::Time::time - inserted, Sphere::JOIN_TIME + 1.0 / 60 + 1e-9);
  EXPECT_TRUE(shot->IsHeader());
  EXPECT_EQ(front->Leader(), shot);
  EXPECT_FLOAT_EQ(shot->speed, front->speed);
  EXPECT_TRUE(GameState::IsNormal());
  Step();
  EXPECT_NEAR(PathDistance(*front, *shot), Sphere::SPACING, 2e-4f);
}

TEST_F(JoinTest, ABallBetweenTwoJoinsOnceTheGapAlongThePathPassesOnePointZeroOneFour) {
  Sphere* front = RollingWave();
  auto balls = Balls();
  Sphere* shot = Insert(balls[0], balls[1]);
  Step();
  EXPECT_FLOAT_EQ(front->speed, 0.5f + Sphere::PUSH_SPEED) << "the run ahead makes room";
  ASSERT_TRUE(StepUntil([&] { return shot->status == SphereStatus::Moving; }, 2));
  EXPECT_GT(PathDistance(*balls[1], *balls[0]), Sphere::JOIN_GAP - 0.1f);
  EXPECT_EQ(shot->Leader(), balls[0]);
  EXPECT_EQ(balls[1]->Leader(), shot);
  EXPECT_FALSE(front->pushing);
  EXPECT_FLOAT_EQ(front->speed, 0.5f) << "the merged run goes on at the speed of the run behind";
  EXPECT_FLOAT_EQ(balls[2]->speed, 0.5f);
  EXPECT_TRUE(GameState::IsNormal());
}

TEST_F(JoinTest, ASpeedChangeOfThePushedRunSurvivesTheJoin) {
  Sphere* front = RollingWave();
  auto balls = Balls();
  Sphere* shot = Insert(balls[0], balls[1]);
  Step();
  front->SetSpeedAtOnce(front->speed + 0.25f);
  ASSERT_TRUE(StepUntil([&] { return shot->status == SphereStatus::Moving; }, 2));
  // The join takes off only the push: 0.5 + push + 0.25 - push = 0.75. Restoring the speed saved
  // at insertion would give 0.5 and lose the change.
  EXPECT_FLOAT_EQ(front->speed, 0.75f);
}

TEST_F(JoinTest, AGlidingBallThatLosesBothNeighboursIsRemoved) {
  RollingWave();
  auto balls = Balls();
  // Held through a handle because the ball is freed during the test, and the handle then turns
  // null.
  const engine::Ref<Sphere> shot = Insert(balls[0], balls[1]);
  Step();
  balls[0]->MyDestroy();
  balls[1]->MyDestroy();
  Step();  // they leave the scene at the end of this frame
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->status, SphereStatus::Joining);
  Step();  // the shot finds both neighbours gone
  EXPECT_FALSE(shot) << "removed";
  EXPECT_TRUE(GameState::IsNormal());
}

TEST_F(JoinTest, APusherHandOverSpeedsTheRunBehindUntilItIsFront) {
  Build(Level({Winding(80)}, {Listed("1 2"), Listed("3 4")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  Step(10);
  auto balls = Balls();
  // Each wave brings its two listed balls and a pusher, so index 2 is the first wave's pusher and
  // index 3 leads the second wave.
  ASSERT_EQ(balls.size(), 6u);
  Sphere* pusher = balls[2];
  Sphere* behind = balls[3];
  ASSERT_EQ(pusher->type, SphereKind::Pusher);
  ASSERT_TRUE(behind->IsHeader());
  const float speed = behind->speed;
  behind->BeginReplacingPusher(pusher);
  EXPECT_EQ(pusher->status, SphereStatus::Destroyed);
  EXPECT_TRUE(behind->replacingPusher);
  EXPECT_FLOAT_EQ(behind->speed, speed + Sphere::REPLACE_SPEED);
  EXPECT_TRUE(GameState::IsReplacingPusher());
  // Beginning and ending come as a pair: the shared state entered by the first call lasts until
  // this one.
  behind->EndReplacingPusher();
  EXPECT_FALSE(GameState::IsReplacingPusher());

  // The frontmost ball gets no hand-over: nothing is ahead to catch up with.
  Sphere* front = Balls().front();
  front->BeginReplacingPusher(nullptr);
  EXPECT_FALSE(front->replacingPusher);
}

}  // namespace
}  // namespace chaintest
