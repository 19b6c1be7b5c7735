/*
 * Runs whole chains of balls frame by frame and checks how they roll, turn back, fall into the
 * hole and leave the list. Tests either let listed waves spawn or build a level without waves and
 * spawn single balls by hand, then set their speed, place or direction before stepping.
 * Chain().spheres holds the balls from front to back across separate runs, while Leader and
 * Follower link only balls of one run. Hole reports are read from fake, and raw ball pointers are
 * used only while the ball is known to exist.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "ChainFixture.h"

namespace chaintest {
namespace {

class MovementTest : public ChainTest {
 protected:
  // A tight S-bend so that straight-line and path distances differ.
  static std::vector<glm::vec3> Bends() {
    return {{-1.5f, 3, 0}, {1.5f, 2.5f, 0}, {1.5f, 1, 0}, {-1.5f, 0.5f, 0}, {-1.5f, -1, 0}, {1.5f, -1.5f, 0},
            {1.5f, -3, 0}, {0, -3.2f, 0}};
  }
  // Four units straight down.
  static std::vector<glm::vec3> Short() { return {{0, 2, 0}, {0, -2, 0}}; }
};

// Checks the spacing in each frame, up to 400 frames or until three balls are left. The list is
// fetched again after each step because balls leave it at the hole.
TEST_F(MovementTest, AfterEveryPassEachFollowerIsOneDiameterBehindAlongThePath) {
  Build(Level({Bends()}, {Listed("1 2 3 4 5 1 2 3 4 5 1 2")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  bool sawABend = false;
  for (int frame = 0; frame < 400 && Chain().spheres.size() > 3; ++frame) {
    Step();
    const auto balls = Balls();
    for (std::size_t i = 1; i < balls.size(); ++i) {
      const Sphere& leader = *balls[i - 1];
      const Sphere& follower = *balls[i];
      // Neighbours in the list need not be linked: the first ball of a later run has no leader, so
      // no spacing is due there.
      if (follower.Leader() != &leader || !follower.Leader()) continue;
      // A follower still squeezed against the path start has no place yet.
      if (leader.GetDistance(*Balls().back(), leader) < 0 || follower.pathIndex == 0) continue;
      EXPECT_NEAR(PathDistance(follower, leader), Sphere::SPACING, 2e-4f) << "frame " << frame << " ball " << i;
      // Round a bend the straight line is shorter than the path between two balls. Seeing this at
      // least once proves that the spacing is measured along the path.
      if (glm::length(follower.Location() - leader.Location()) < Sphere::SPACING - 0.005f) sawABend = true;
    }
  }
  EXPECT_TRUE(sawABend) << "the test should cover balls round a bend";
}

TEST_F(MovementTest, FiveBallsInTheHoleGiveFiveReportsAndThePusherNone) {
  Build(Level({Short()}, {Listed("1 2 3 4 5")}));
  // An empty chain could also mean that nothing has spawned yet, so completeSpawning is needed as
  // well.
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning && Chain().spheres.empty(); }, 30));
  EXPECT_EQ(fake->holeKinds, (std::vector<SphereKind>{SphereKind::Sphere1, SphereKind::Sphere2, SphereKind::Sphere3,
                                                      SphereKind::Sphere4, SphereKind::Sphere5}));
  EXPECT_EQ(fake->clearedPaths, std::vector<int>{0});
}

TEST_F(MovementTest, StonesAndTheTraceAreNotCountedInTheHole) {
  Build(Level({Short()}, {Listed("s 1 s")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning && Chain().spheres.empty(); }, 30));
  EXPECT_EQ(fake->holeKinds, std::vector<SphereKind>{SphereKind::Sphere1});
  EXPECT_EQ(scene->Find("Trace"), nullptr) << "the trace marker ran into the hole";
}

TEST_F(MovementTest, ALeadBallFallsOnTheFrameItsStepPassesTheLastWaypoint) {
  Build(Level({Short()}, {}));
  Step();
  Sphere* ball = Chain().Spawn(true, SphereKind::Sphere3);
  const Waypoints& path = Chain().GetWaypoints();
  ball->PlaceAt(path[path.Count() - 1] + glm::vec3(0, 0.05f, 0));
  // pathIndex is the waypoint behind the ball, so Count() - 2 puts it on the last segment,
  // matching its place 0.05 before the end.
  ball->pathIndex = path.Count() - 2;
  ball->tweeningTo.reset();
  Step();  // its first frame: no rush without a target beyond its speed
  ball->SetSpeedAtOnce(0.5f * 60);  // half a unit per frame
  // The ball must still be here after the slow first frame, so that the fall belongs to the next
  // step, which moves 30 / 60 = 0.5 units and passes the end.
  ASSERT_EQ(Chain().spheres.size(), 1u);
  Step();
  EXPECT_TRUE(Chain().spheres.empty());
  EXPECT_EQ(fake->holeKinds.size(), 1u);
}

TEST_F(MovementTest, ABackwardLeadStopsAdvancingAtTheFirstWaypoint) {
  Build(Level({Short()}, {}));
  Step();
  Sphere* ball = Chain().Spawn(true, SphereKind::Sphere3);
  Step();
  ball->SetSpeedAtOnce(3);
  ball->SetDirection(-1);
  StepSeconds(2);
  EXPECT_EQ(ball->pathIndex, 0);
  // The ball may overshoot the start by at most one frame's step, 3 / 60 = 0.05 units.
  EXPECT_LT(glm::length(ball->Location() - Chain().GetWaypoints()[0]), 3.0f / 60 + 1e-4f);
  EXPECT_FALSE(ball->Object().IsDestroyed());
}

TEST_F(MovementTest, ALeadWithABackwardSpeedRollsBackAlongThePathLikeOneTurnedRound) {
  // A negative speed on a forward ball and a positive one on a ball turned round are the
  // same motion: both retrace the bends rather than leave the path in a straight line.
  Build(Level({Bends()}, {}));
  Step();
  const Waypoints& path = Chain().GetWaypoints();
  // Distance from p to the nearest segment. t is the projection onto the segment, clamped so that
  // points beyond an end measure to that end. With a = (0, 0), d = (0, -2) and p = (1, -1), t is 2
  // / 4 = 0.5 and the distance is 1.
  const auto offPath = [&](const glm::vec3& p) {
    float best = 1e9f;
    for (int i = 0; i + 1 < path.Count(); ++i) {
      const glm::vec3 a = path[i], d = path[i + 1] - a;
      const float t = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
      best = std::min(best, glm::length(p - (a + t * d)));
    }
    return best;
  };
  std::vector<glm::vec3> ends;
  std::vector<int> indices;
  for (const auto& [direction, speed] : {std::pair{1, -3.0f}, std::pair{-1, 3.0f}}) {
    Sphere* ball = Chain().Spawn(true, SphereKind::Sphere3);
    Step();
    // Without this the ball would go on easing towards its target and lose the speed set next.
    ball->tweeningTo.reset();
    ball->SetSpeedAtOnce(3);
    // Two seconds at speed 3 give about 6 units of lead, and the 60 frames back use up 3, so the
    // ball does not reach the start.
    StepSeconds(2);
    const int ahead = ball->pathIndex;
    ball->SetDirection(direction);
    ball->SetSpeedAtOnce(speed);
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      ASSERT_LT(offPath(ball->Location()), 0.5f * 3.0f / 60) << "cutting a bend by more than half a step" << "direction " << direction << " frame " << frame;
    }
    EXPECT_LT(ball->pathIndex, ahead);
    ends.push_back(ball->Location());
    indices.push_back(ball->pathIndex);
    // The second round must start without the first ball, or the two end positions could not be
    // compared.
    ball->MyDestroy();
    Step();
  }
  EXPECT_LT(glm::length(ends[0] - ends[1]), 1e-4f);
  EXPECT_EQ(indices[0], indices[1]);
}

TEST_F(MovementTest, BallsRollWithTheirSpeedButPushersAndBombsDoNot) {
  Build(Level({Bends()}, {}));
  Step();
  Sphere* ball = Chain().Spawn(true, SphereKind::Sphere2);
  Sphere* bomb = Chain().Spawn(true, SphereKind::Bomb);
  Step();
  for (Sphere* s : {ball, bomb}) {
    s->tweeningTo.reset();
    s->SetSpeedAtOnce(0.75f);
  }
  const float before = ball->RollAngle();
  Step();
  // One frame turns the ball by -160 * 0.75 / 60 = -2 degrees. remainder folds the difference into
  // -180 to 180, so an angle that wraps at 360 does no harm.
  EXPECT_NEAR(std::remainder(ball->RollAngle() - before, 360.0f), -160 * 0.75f / 60, 1e-3f);
  EXPECT_FLOAT_EQ(bomb->RollAngle(), 0);
}

TEST_F(MovementTest, APusherFacesTheWaypointAheadAndAnimatesAtTheRunsPace) {
  Build(Level({Bends()}, {Listed("1 2")}));
  ASSERT_TRUE(StepUntil([&] { return Chain().completeSpawning; }, 10));
  StepSeconds(2);
  auto* pusher = dynamic_cast<Pusher*>(Balls().back());
  ASSERT_TRUE(pusher);
  const glm::vec3 ahead = Chain().GetWaypoints()[pusher->pathIndex + 1] - pusher->Location();
  const glm::vec3 up = pusher->Object().Up();
  // The z part is dropped because the pusher turns only in the plane. 0.999 allows about 2.6
  // degrees of error.
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(ahead.x, ahead.y, 0)), up), 0.999f);
  EXPECT_NEAR(pusher->AnimationSpeed(), pusher->speed / Chain().defaultSpeed, 1e-5f);
  pusher->isPausing = true;
  EXPECT_FLOAT_EQ(pusher->AnimationSpeed(), 0);
}

TEST_F(MovementTest, ShadowAndIceFollowTheirBallAndGoWithIt) {
  Build(Level({Short()}, {Listed("1i2 b")}));
  ASSERT_TRUE(WaitForBalls(1));
  Step(20);
  Sphere* ball = Balls()[0];
  ASSERT_TRUE(ball->shadow);
  ASSERT_TRUE(ball->iceCover);
  EXPECT_EQ(ball->iceCover->GetComponent<engine::SpriteRenderer>()->GetSprite().name, "ice2");
  const glm::vec3 p = ball->Location();
  EXPECT_NEAR(glm::length(ball->shadow->Position() - (p + glm::vec3(0.07f, -0.07f, 0))), 0, 1e-5f);
  EXPECT_NEAR(glm::length(ball->iceCover->Position() - (p - glm::vec3(0, 0, 0.27f))), 0, 1e-5f);
  EXPECT_FALSE(Balls()[1]->shadow) << "black balls cast no shadow";

  // The refs are copied while the ball still exists, since its own members cannot be read once it
  // has gone. A ref turns false when its object is destroyed.
  engine::Ref<engine::GameObject> shadow = ball->shadow, ice = ball->iceCover;
  ASSERT_TRUE(StepUntil([&] { return !fake->holeKinds.empty(); }, 10));
  Step();
  EXPECT_FALSE(shadow);
  EXPECT_FALSE(ice) << "the ice goes with its ball";
}

TEST_F(MovementTest, AnExplodingBallShrinksForFourTenthsOfASecondThenLeaves) {
  Build(Level({Winding(40)}, {Listed("1 2 3")}));
  // Three listed balls and the pusher behind them make four.
  ASSERT_TRUE(WaitForBalls(4));
  Step(30);
  auto balls = Balls();
  Sphere* middle = balls[1];
  engine::Ref<engine::GameObject> object = &middle->Object();
  middle->Explode();
  // Explode takes the ball out of the list and splits the run at once, although its object lives
  // on to shrink. The earlier copy in balls still has the old order, so balls[2] is the ball
  // behind.
  EXPECT_EQ(middle->status, SphereStatus::Destroyed);
  EXPECT_EQ(Chain().spheres.size(), 3u);
  EXPECT_TRUE(balls[2]->IsHeader()) << "the ball behind leads its own run now";
  EXPECT_EQ(balls[0]->Follower(), nullptr);
  EXPECT_FALSE(scene->FindGameObjectsWithTag("Explosion").empty());

  StepSeconds(0.2);
  ASSERT_TRUE(object);
  // Half of the 0.4 seconds is 45 degrees of a quarter sine, so the scale is 1 - 0.707 = 0.293.
  EXPECT_NEAR(object->LocalScale().x, 1 - std::sin(glm::radians(45.0f)), 0.02f);
  StepSeconds(0.2);
  Step();
  EXPECT_FALSE(object);
}

TEST_F(MovementTest, RemovingALeadHandsItsMotionToTheBallBehind) {
  Build(Level({Winding(40)}, {Listed("1 2 3 4")}));
  ASSERT_TRUE(WaitForBalls(5));
  Step(20);
  auto balls = Balls();
  ASSERT_TRUE(balls[0]->tweeningTo) << "still in the entry rush";
  const float speed = balls[0]->speed;
  const double rushEnd = Chain().endSlowDownTime;
  balls[0]->MyDestroy();
  // The handover is checked without a step in between, so removal itself must pass on the speed
  // and the easing target.
  EXPECT_TRUE(balls[1]->IsHeader());
  EXPECT_FLOAT_EQ(balls[1]->speed, speed);
  EXPECT_EQ(balls[1]->tweeningTo, std::optional<float>(Chain().defaultSpeed));
  // It goes on easing and reaches the default speed when the rush ends.
  ASSERT_TRUE(StepUntil([&] { return engine::Time::time >= rushEnd - 1e-9; }, 10));
  Step();
  EXPECT_FLOAT_EQ(balls[1]->speed, Chain().defaultSpeed);
  EXPECT_FALSE(balls[1]->tweeningTo);
}

TEST_F(MovementTest, ABallRemovedDirectlyLeavesNoDanglingLinks) {
  Build(Level({Winding(40)}, {Listed("1 2 3")}));
  ASSERT_TRUE(WaitForBalls(4));
  Step(30);
  auto balls = Balls();
  // Destroys the object through the scene, without MyDestroy or Explode, so the chain has to
  // unlink the ball by itself.
  scene->Destroy(balls[1]->Object());
  Step();
  ASSERT_EQ(Chain().spheres.size(), 3u);
  EXPECT_EQ(Balls()[1], balls[2]);
  EXPECT_EQ(balls[0]->Follower(), nullptr);
  EXPECT_TRUE(balls[2]->IsHeader());
  Step(30);  // and the chain goes on rolling without it
}

TEST_F(MovementTest, LinksAndNeighbours) {
  Build(Level({Winding(40)}, {}));
  Step();
  // Spawn(true) starts a new run and Spawn(false) links behind the newest ball, giving the runs a,
  // b and c, d. GetNext looks towards the front of the list and GetPrevious towards the back.
  Sphere* a = Chain().Spawn(true, SphereKind::Sphere1);
  Sphere* b = Chain().Spawn(false, SphereKind::Sphere2);
  Sphere* c = Chain().Spawn(true, SphereKind::Sphere3);
  Sphere* d = Chain().Spawn(false, SphereKind::Hidden);
  EXPECT_EQ(a->Follower(), b);
  EXPECT_EQ(b->Leader(), a);
  EXPECT_EQ(Sphere::GetHead(b), a);
  EXPECT_EQ(a->GetTail(), b);
  EXPECT_EQ(c->GetTail(), d);
  EXPECT_EQ(b->GetPrevious(), c) << "list neighbours cross the gap between runs";
  EXPECT_EQ(c->GetNext(), b);
  EXPECT_EQ(a->GetNext(), nullptr);
  EXPECT_EQ(d->GetPrevious(), nullptr);
  EXPECT_EQ(c->NewFollower(), nullptr) << "a hidden follower does not count";
  EXPECT_EQ(d->NewLeader(), c);
  b->OnCut();
  EXPECT_EQ(a->Follower(), b) << "b has no follower to cut";
  a->OnCut();
  EXPECT_EQ(a->Follower(), nullptr);
  EXPECT_TRUE(b->IsHeader());
  // Links b behind a again and c behind b, which joins the two runs.
  b->InsertBetween(a, c);
  EXPECT_EQ(a->Follower(), b);
  EXPECT_EQ(c->Leader(), b);
}

}  // namespace
}  // namespace chaintest
