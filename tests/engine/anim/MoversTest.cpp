// The path movers: the walk order of MoveOnPath for each loop type, the shuttle of
// MoveOnLine, the circle of MoveOnCircle, and the flights of SpawnAndMoveObjects, whose
// copies leave gapTime apart, arrive and are told, also when the spawner goes mid-way.
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/MoveCompleteHandler.h"
#include "engine/anim/MoveOnCircle.h"
#include "engine/anim/MoveOnLine.h"
#include "engine/anim/MoveOnPath.h"
#include "engine/anim/SpawnAndMoveObjects.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using testing::AnimTest;

// Two legs of 1 unit; a loop adds the diagonal back to the start, sqrt(2) long.
const std::vector<glm::vec3> THREE_POINTS{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

struct WalkCase {
  const char* name;
  LoopType loop;
  std::vector<int> visits;  // the indexes walked to, in order, starting from index 0
};

class WalkOrderTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkOrderTest, NextIndexWalksThePointsInOrder) {
  const WalkCase& c = GetParam();
  // plus carries the walking direction from call to call. Ping-pong needs it, because index 1
  // leads to 2 on the way out and to 0 on the way back.
  int index = 0, plus = 1;
  std::vector<int> visits;
  // Two calls more than the expected visits, so a walk without loops that fails to end shows up as
  // a list that is too long.
  for (std::size_t i = 0; i < c.visits.size() + 2; ++i) {
    index = MoveOnPath::NextIndex(index, plus, 3, c.loop);
    if (index < 0) break;
    visits.push_back(index);
  }
  // Looping walks have no end, so the two extra visits are cut off before comparing.
  if (c.loop != LoopType::None) {
    visits.resize(c.visits.size());
  }
  EXPECT_EQ(visits, c.visits);
}

INSTANTIATE_TEST_SUITE_P(Loops, WalkOrderTest,
                         ::testing::Values(WalkCase{"None", LoopType::None, {1, 2}},
                                           WalkCase{"Loop", LoopType::Loop, {1, 2, 0, 1, 2, 0}},
                                           WalkCase{"PingPong", LoopType::PingPong, {1, 2, 1, 0, 1, 2, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WalkOrderEdgeTest, FewerThanTwoPointsHaveNoNextIndex) {
  for (LoopType loop : {LoopType::None, LoopType::Loop, LoopType::PingPong}) {
    int plus = 1;
    EXPECT_EQ(MoveOnPath::NextIndex(0, plus, 1, loop), -1);
    EXPECT_EQ(MoveOnPath::NextIndex(0, plus, 0, loop), -1);
  }
}

class MoveOnPathTest : public AnimTest {
 protected:
  MoveOnPath& Walker(LoopType loop) {
    GameObject& o = scene.CreateObject("walker");
    MoveOnPath& walker = o.AddComponent<MoveOnPath>();
    walker.tweenArgs.speed = 2;  // a leg of 1 unit takes 0.5 s
    walker.tweenArgs.loopType = loop;
    walker.SetWaypoints(THREE_POINTS);
    return walker;
  }
  // The indexes the walker heads for, in order, and that it stood on the point it had
  // reached each time it turned to the next.
  std::vector<int> Visits(MoveOnPath& walker, float seconds) {
    std::vector<int> visits;
    int last = -1;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      scene.Step();
      // Most steps keep the same target; only a change of target is a visit.
      if (walker.currentIndex == last) continue;
      // The first target has no point reached before it, so there is nothing to check yet.
      if (last >= 0) {
        EXPECT_LT(glm::length(walker.Object().Position() - THREE_POINTS[static_cast<std::size_t>(last)]), 1e-4f)
            << "turned to " << walker.currentIndex << " before reaching " << last;
      }
      last = walker.currentIndex;
      visits.push_back(last);
    }
    return visits;
  }
};

TEST_F(MoveOnPathTest, PingPongOverThreePointsVisitsOneTwoOneZeroOneTwo) {
  MoveOnPath& walker = Walker(LoopType::PingPong);
  // Legs of 0.5 s turn the walker six times by 3.0 s, which with the first target makes seven
  // visits.
  const std::vector<int> visits = Visits(walker, 3.1f);
  EXPECT_EQ(visits, (std::vector<int>{1, 2, 1, 0, 1, 2, 1}));
  EXPECT_FALSE(walker.Stopped());
}

TEST_F(MoveOnPathTest, LoopStartsOverAtTheFirstPoint) {
  MoveOnPath& walker = Walker(LoopType::Loop);
  // 0 -> 1 -> 2 are 1 unit each and 2 -> 0 is sqrt(2): it turns at 0.5, 1, 1.71, 2.21, 2.71 s.
  const std::vector<int> visits = Visits(walker, 2.9f);
  EXPECT_EQ(visits, (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST_F(MoveOnPathTest, WithoutLoopsItStopsOnTheLastPoint) {
  MoveOnPath& walker = Walker(LoopType::None);
  // The two legs take 60 frames, so the walker is still on its way here, and the 3 steps that
  // follow leave a little room.
  Steps(59);
  EXPECT_FALSE(walker.Stopped()) << "two legs of 0.5 s";
  Steps(3);
  EXPECT_TRUE(walker.Stopped());
  EXPECT_EQ(walker.currentIndex, 2);
  Steps(120);
  EXPECT_LT(glm::length(walker.Object().Position() - THREE_POINTS[2]), 1e-4f);
  // The finished walk leaves no tween running on the object.
  EXPECT_FALSE(Tween::IsTweening(walker.Object()));
}

TEST_F(MoveOnPathTest, WithoutWaypointsItWalksThePositionsOfItsPathObjects) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  a.SetPosition({-1, 0, 0});
  b.SetPosition({-1, 2, 0});
  GameObject& o = scene.CreateObject("walker");
  MoveOnPath& walker = o.AddComponent<MoveOnPath>();
  walker.tweenArgs.speed = 4;
  walker.paths = {&a, &b};
  // At speed 4 these steps cover 4 units, well over the 2 between the path objects.
  Steps(60);
  EXPECT_TRUE(walker.Stopped());
  EXPECT_LT(glm::length(o.Position() - b.Position()), 1e-4f);
}

TEST_F(MoveOnPathTest, TheEaseShapesEachLeg) {
  MoveOnPath& walker = Walker(LoopType::None);
  walker.tweenArgs.easeType = Ease::InQuad;
  // 16 steps are 15 frames of movement out of 30, and 0.5 squared is 0.25.
  Steps(16);  // half the first leg (the first step only starts the tween)
  EXPECT_NEAR(walker.Object().Position().x, 0.25f, 0.01f) << "in-quad covers a quarter in the first half";
}

TEST_F(AnimTest, MoveOnLineGoesToPointAFirstThenShuttlesBetweenTheTwo) {
  GameObject& o = scene.CreateObject("shuttle");
  o.SetPosition({0, -1, 0});
  MoveOnLine& line = o.AddComponent<MoveOnLine>();
  line.pointA = {0, 0, 0};
  line.pointB = {2, 0, 0};
  line.tweenArgs.speed = 2;
  // The way up to A is 1 unit and takes 30 frames, so after 20 steps it has not arrived and has
  // not begun to move in x.
  Steps(20);
  EXPECT_FALSE(line.Shuttling());
  EXPECT_NEAR(o.Position().x, 0, 1e-4f);
  Steps(12);  // at A after 0.5 s, then 2 units take 1 s each way
  EXPECT_TRUE(line.Shuttling());
  float farthest = 0;
  for (int i = 0; i < 60; ++i) {
    scene.Step();
    // The largest x is kept because the turn at B may fall between two checks, and by the end of
    // the loop it may already be heading back.
    farthest = std::max(farthest, o.Position().x);
  }
  EXPECT_NEAR(farthest, 2, 0.05f);
  Steps(60);
  EXPECT_NEAR(o.Position().x, 0, 0.1f) << "and back";
  Steps(30);
  EXPECT_NEAR(o.Position().x, 1, 0.1f) << "and out again";
}

TEST_F(AnimTest, MoveOnLineAlreadyAtPointAShuttlesAtOnce) {
  GameObject& o = scene.CreateObject("shuttle");
  MoveOnLine& line = o.AddComponent<MoveOnLine>();
  line.pointB = {0, 1, 0};
  line.tweenArgs.speed = 1;
  // The new object stands at the origin, which is also the default point A, so no time goes into
  // getting there: 30 frames at speed 1 are half a unit.
  Steps(31);
  EXPECT_TRUE(line.Shuttling());
  EXPECT_NEAR(o.Position().y, 0.5f, 0.02f);
}

TEST_F(AnimTest, MoveOnCircleTurnsItsSpeedInRadiansPerSecond) {
  GameObject& o = scene.CreateObject("circler");
  MoveOnCircle& circle = o.AddComponent<MoveOnCircle>();
  circle.center = {1, 2, 5};
  circle.radius = 2;
  circle.speed = 3.14159265f / 2;  // a quarter turn a second
  // The circle moves in its first step already, unlike the tweens, so 60 steps make the full
  // quarter turn, ending straight above the centre at y = 2 + 2.
  Steps(60);
  EXPECT_NEAR(o.Position().x, 1, 1e-3f);
  EXPECT_NEAR(o.Position().y, 4, 1e-3f);
  // Only x and y follow the circle; the centre's z of 5 is not taken over.
  EXPECT_FLOAT_EQ(o.Position().z, 0);
}

// A copy's component that records when it is told of its arrival.
class Arrival : public Component, public MoveCompleteHandler {
 public:
  // By the time this component is added the copy already stands on its first point, so this is
  // where its flight begins.
  void Awake() override { made.push_back(Object().Position()); }
  void OnMoveComplete() override {
    arrivedAt = Time::frameCount;
    where = Object().Position();
    // The copy removes itself as it is told; the spawner's own event comes after this and finds it
    // destroyed.
    GetScene().Destroy(Object());
  }
  // Static, since the copies are gone when a test reads the records. For the same reason SetUp has
  // to clear both lists before each test.
  static inline std::vector<glm::vec3> made;  // where each copy was made
  static inline std::vector<std::int64_t> arrivals;
  // Stays -1 if the copy is destroyed without having arrived, so such an end shows up in arrivals.
  std::int64_t arrivedAt = -1;
  glm::vec3 where{0};
  void OnDestroy() override { arrivals.push_back(arrivedAt); }
};

class SpawnAndMoveTest : public AnimTest {
 protected:
  void SetUp() override {
    // Resets the clock, so the frame numbers the tests compare start from 0.
    AnimTest::SetUp();
    Arrival::arrivals.clear();
    Arrival::made.clear();
    GameObject& host = scene.CreateObject("spawner");
    spawner = &host.AddComponent<SpawnAndMoveObjects>();
    // Fills in each new copy, and so runs once for each one; the frames it notes are the departure
    // times.
    spawner->objectTemplate = [this](GameObject& o) {
      o.SetName("copy");
      o.AddComponent<Arrival>();
      created.push_back(Time::frameCount);
    };
    spawner->quality = 3;
    spawner->gapTime = 0.25f;  // 15 frames
    spawner->tweenArgs.speed = 4;
    spawner->SetWaypoints({{0, 0, -1}, {1, 0, -1}, {1, 1, -1}});  // 2 units: 0.5 s
    spawner->onMoveComplete.Subscribe(*spawner, [this](GameObject& o) {
      told.push_back(Time::frameCount);
      EXPECT_EQ(o.Name(), "copy");
      EXPECT_TRUE(o.IsDestroyed()) << "the copy heard it first and removed itself";
    });
  }
  SpawnAndMoveObjects* spawner = nullptr;
  std::vector<std::int64_t> created;  // the frame each copy was made on
  std::vector<std::int64_t> told;
};

TEST_F(SpawnAndMoveTest, MakesQualityCopiesGapTimeApartThatArriveAndAreTold) {
  Steps(5);
  spawner->DoTask();
  ASSERT_EQ(created.size(), 1u) << "the first copy leaves at once";
  Steps(60);
  ASSERT_EQ(created.size(), 3u);
  for (std::size_t i = 0; i < created.size(); ++i) {
    // DoTask was called on frame 5, so the copies leave on frames 5, 20 and 35.
    EXPECT_EQ(created[i], 5 + 15 * static_cast<std::int64_t>(i));
    EXPECT_LT(glm::length(Arrival::made[i] - glm::vec3(0, 0, -1)), 1e-5f);
  }
  // The last copy left on frame 35 and lands on frame 65; these steps go well past that.
  Steps(30);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(Arrival::arrivals, told) << "each copy is told in the frame its spawner hears of it";
  for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], created[i] + 30) << "2 units at 4 a second";
  EXPECT_TRUE(scene.FindObjectOfType<Arrival>() == nullptr) << "every copy removed itself";
}

TEST_F(SpawnAndMoveTest, CopiesArriveAtTheLastPoint) {
  std::optional<glm::vec3> arrived;
  spawner->quality = 1;
  // Added beside the fixture's listener, which still runs. The destroyed copy can still be read
  // while the event is being raised.
  spawner->onMoveComplete.Subscribe(*spawner, [&](GameObject& o) { arrived = o.GetComponent<Arrival>()->where; });
  spawner->DoTask();
  Steps(31);
  ASSERT_TRUE(arrived.has_value());
  EXPECT_LT(glm::length(*arrived - glm::vec3(1, 1, -1)), 1e-4f);
}

TEST_F(SpawnAndMoveTest, AFlightKeepsItsPointsWhenTheNextIsGivenNewOnes) {
  spawner->DoTask();
  spawner->SetWaypoints({{5, 5, 0}, {6, 5, 0}});
  // Covers the copies due on frames 15 and 30, which are made after the points changed and must
  // still start from the old first point.
  Steps(40);
  ASSERT_EQ(created.size(), 3u);
  for (const glm::vec3& at : Arrival::made) EXPECT_LT(glm::length(at - glm::vec3(0, 0, -1)), 1e-5f);
  // A new flight takes the new points, and its first copy is made within the call, so no step is
  // needed before looking.
  spawner->DoTask();
  EXPECT_LT(glm::length(Arrival::made.back() - glm::vec3(5, 5, 0)), 1e-5f);
}

TEST_F(SpawnAndMoveTest, ADestroyedSpawnerSendsNoMoreAndItsFlyingCopiesStillArrive) {
  spawner->gapTime = 0.4f;  // copies leave on frames 0, 24 and 48 and take 30 frames
  spawner->DoTask();
  // Frame 40 lies after the first arrival on 30 and the second departure on 24, but before the
  // third departure on 48.
  Steps(40);  // the first has arrived, the second is on its way
  ASSERT_EQ(created.size(), 2u);
  scene.Destroy(spawner->Object());
  Steps(120);
  EXPECT_EQ(created.size(), 2u) << "the third copy never leaves";
  EXPECT_EQ(Arrival::arrivals.size(), 2u) << "the copies in flight arrive and remove themselves";
  EXPECT_EQ(told.size(), 1u) << "only the arrival before the spawner went is reported";
}

TEST_F(SpawnAndMoveTest, WithoutPointsOrTemplateNothingLeaves) {
  // This spawner has no path objects either, so there is nothing to fly through.
  spawner->SetWaypoints({});
  spawner->DoTask();
  // Now a point is there and the template is missing, so each of the two lacks is tried without
  // the other.
  spawner->SetWaypoints({{0, 0, 0}});
  spawner->objectTemplate = nullptr;
  spawner->DoTask();
  Steps(60);
  EXPECT_TRUE(created.empty());
}

TEST_F(SpawnAndMoveTest, WithoutWaypointsItFliesThroughThePathObjects) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  a.SetPosition({2, 0, 0});
  b.SetPosition({2, 2, 0});
  GameObject& host = scene.CreateObject("other");
  SpawnAndMoveObjects& other = host.AddComponent<SpawnAndMoveObjects>();
  // Sharing the fixture's template sends these copies into the same created and Arrival records.
  other.objectTemplate = spawner->objectTemplate;
  other.tweenArgs.speed = 4;
  other.path = {&a, &b};
  other.DoTask();
  ASSERT_EQ(created.size(), 1u);
  EXPECT_LT(glm::length(Arrival::made[0] - a.Position()), 1e-5f);
  // The 2 units between a and b take 30 frames at speed 4, plus the first step.
  Steps(31);
  EXPECT_EQ(Arrival::arrivals.size(), 1u);
}

}  // namespace
}  // namespace engine
