/*
 * Follows contacts over many frames and checks that enters and exits are reported once per pair of
 * objects, in a fixed order. Objects are moved between steps by hand or during them by a small
 * component, and every step's log is compared or gathered into one list. Further tests turn, move
 * and scale parents to show that colliders follow the world transform of their object. The
 * distances are chosen around the reach of two balls, 0.52.
 */
#include <string>

#include <glm/gtc/constants.hpp>

#include "tests/engine/physics/TriggerFixture.h"

namespace engine {
namespace {

// Moves its object by `velocity` every frame.
class Mover : public Component {
 public:
  explicit Mover(glm::vec2 velocity) : velocity_(velocity) {}
  // The step is not scaled by the frame time, so 0.05 means 0.05 units per frame.
  void Update() override { SetPosition(Position() + glm::vec3(velocity_, 0)); }

 private:
  glm::vec2 velocity_;
};

// Keeps the order of the lines. The space after the prefix stops "b1" from matching "b10", while
// `about` matches the beginning of a word, so "b" selects b0 to b4 but not "shot".
Lines Only(const Lines& lines, const std::string& prefix, const std::string& about) {
  Lines out;
  for (const std::string& line : lines)
    if (line.starts_with(prefix + " ") && line.find(" " + about) != std::string::npos) out.push_back(line);
  return out;
}

using TriggerContactTest = TriggerFixture;

// The shot flies 0.4 above the row, so it touches a ball while their x differ by at most
// sqrt(0.52² - 0.4²), about 0.33. It enters b1 near x = 0.19 and leaves b0 near 0.33; b2 follows
// near 0.71. These events are more than one 0.05 step apart, so they fall in separate frames and
// their order is certain.
TEST_F(TriggerContactTest, ShotAlongARowOfBallsEntersAndLeavesEachOnceInOrder) {
  constexpr int BALLS = 5;
  for (int i = 0; i < BALLS; ++i) Ball("b" + std::to_string(i), {0.52f * i, 0});
  GameObject& shot = Ball("shot", {-1, 0.4f});
  shot.AddComponent<Mover>(glm::vec2(0.05f, 0));

  Lines all;
  // Ends at x = 3.6, well after the last exit near 2.41.
  while (shot.Position().x < 0.52f * BALLS + 1) {
    const Lines frame = StepLog();
    all.insert(all.end(), frame.begin(), frame.end());
  }
  // Only up to two balls are under the shot at once, so its reports interleave.
  EXPECT_EQ(Only(all, "shot", "b"), (Lines{"shot enter b0", "shot enter b1", "shot exit b0", "shot enter b2",
                                           "shot exit b1", "shot enter b3", "shot exit b2", "shot enter b4",
                                           "shot exit b3", "shot exit b4"}));
  for (int i = 0; i < BALLS; ++i) {
    const std::string b = "b" + std::to_string(i);
    EXPECT_EQ(Only(all, b, "shot"), (Lines{b + " enter shot", b + " exit shot"})) << b;
  }
  // Neighbours in the row touch (0.52 apart) from the first frame and never stop.
  EXPECT_EQ(Only(all, "b2", "b"), (Lines{"b2 enter b1", "b2 enter b3"}));
}

// q is created first and so is the oldest, which puts its lines before m's within their pair. The
// exit of m and p still precedes them.
TEST_F(TriggerContactTest, StepReportsExitsBeforeEntersAndTheOlderObjectFirst) {
  GameObject& q = scene.CreateObject("q");
  q.SetPosition({3, 0, 0});
  // Put together by hand because q needs labelled recorders to tell its components apart; the
  // disabled q3 must stay silent.
  q.AddComponent<CircleCollider>(BALL_RADIUS);
  q.AddComponent<TriggerRecorder>(log, "q1");
  q.AddComponent<TriggerRecorder>(log, "q2");
  q.AddComponent<TriggerRecorder>(log, "q3").SetEnabled(false);
  GameObject& m = Ball("m", {0, 0});
  Ball("p", {0.3f, 0});

  EXPECT_EQ(StepLog(), (Lines{"m enter p", "p enter m"}));
  // One move ends one contact and starts another: m is now 2.5 from p and 0.2 from q.
  m.SetPosition({2.8f, 0, 0});
  EXPECT_EQ(StepLog(), (Lines{"m exit p", "p exit m", "q1 enter m", "q2 enter m", "m enter q"}));
  EXPECT_EQ(StepLog(), Lines{});
}

// The ball reaches the right collider from x = -0.12 and leaves the left ones at 0.12, so the
// contact passes from one side to the other without a gap. The pair enters near -1.02 and exits
// near 0.92.
TEST_F(TriggerContactTest, ObjectPairWithSeveralCollidersHearsOneEnterAndOneExit) {
  GameObject& twin = Recorded("twin", {0, 0});
  twin.AddComponent<CircleCollider>(BALL_RADIUS, glm::vec2(-0.4f, 0));
  twin.AddComponent<CircleCollider>(BALL_RADIUS, glm::vec2(0.4f, 0));
  // Overlaps the left one: colliders of one object never report each other.
  twin.AddComponent<CircleCollider>(BALL_RADIUS, glm::vec2(-0.5f, 0));
  GameObject& ball = Ball("ball", {-2, 0});
  ball.AddComponent<Mover>(glm::vec2(0.05f, 0));

  Lines all;
  while (ball.Position().x < 2) {
    const Lines frame = StepLog();
    all.insert(all.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(all, (Lines{"twin enter ball", "ball enter twin", "twin exit ball", "ball exit twin"}));
}

TEST_F(TriggerContactTest, SwitchingWhichCollidersOfAPairTouchWithinOneStepReportsNothing) {
  GameObject& twin = Recorded("twin", {0, 0});
  twin.AddComponent<CircleCollider>(BALL_RADIUS, glm::vec2(-1, 0));
  twin.AddComponent<CircleCollider>(BALL_RADIUS, glm::vec2(1, 0));
  GameObject& ball = Ball("ball", {-1.2f, 0});

  EXPECT_EQ(StepLog(), (Lines{"twin enter ball", "ball enter twin"}));
  // The jump leaves the left collider and lands on the right one before the next step. As the two
  // objects touch in both steps, the pair has no change to report.
  ball.SetPosition({1.2f, 0, 0});
  EXPECT_EQ(StepLog(), Lines{});
  // Midway the ball is 1 from both colliders, beyond the reach of 0.52.
  ball.SetPosition({0, 0, 0});
  EXPECT_EQ(StepLog(), (Lines{"twin exit ball", "ball exit twin"}));
}

TEST_F(TriggerContactTest, ChildColliderFollowsItsParentsPositionAndRotation) {
  GameObject& parent = scene.CreateObject("parent");
  Ball("child", {1, 0}, &parent);
  Ball("probe", {3, 0});
  EXPECT_EQ(StepLog(), Lines{});

  parent.SetPosition({2, 0, 0});
  EXPECT_EQ(StepLog(), (Lines{"child enter probe", "probe enter child"}));

  // Half a turn puts the child on the other side of the parent, at x = 1.
  parent.SetRotationZ(180);
  EXPECT_EQ(StepLog(), (Lines{"child exit probe", "probe exit child"}));

  // The half turn still applies, so the child sits at 4 - 1 = 3, on the probe.
  parent.SetPosition({4, 0, 0});
  EXPECT_EQ(StepLog(), (Lines{"child enter probe", "probe enter child"}));
}

// Lying flat, the bar reaches 0.1 up and the probe's lower edge is at 0.54. Upright, the bar
// reaches 1.
TEST_F(TriggerContactTest, BoxTurnsWithItsObject) {
  GameObject& bar = Box("bar", {0, 0}, {2, 0.2f});
  Ball("probe", {0, 0.8f});
  EXPECT_EQ(StepLog(), Lines{});
  bar.SetRotationZ(90);
  EXPECT_EQ(StepLog(), (Lines{"bar enter probe", "probe enter bar"}));
}

struct ScaleCase {
  const char* name;
  bool box;        // a unit box, else a ball of radius 0.26
  float probeX;    // a ball probe at (probeX, 0)
  glm::vec3 scale; // of the collider's parent; the collider's own object is unscaled
};

class ColliderScaleTest : public TriggerFixture, public ::testing::WithParamInterface<ScaleCase> {};

// The shape sits at its parent's origin, so scaling the parent changes its size but not its place.
TEST_P(ColliderScaleTest, SizeFollowsTheWorldScaleAndChangesKeepTheContact) {
  const ScaleCase& c = GetParam();
  GameObject& parent = scene.CreateObject("parent");
  GameObject& shape = Recorded("shape", {0, 0}, &parent);
  if (c.box)
    shape.AddComponent<BoxCollider>(glm::vec2(1));
  else
    shape.AddComponent<CircleCollider>(BALL_RADIUS);
  Ball("probe", {c.probeX, 0});
  EXPECT_EQ(StepLog(), Lines{}) << "out of reach at scale 1";

  parent.SetLocalScale(c.scale);
  EXPECT_EQ(StepLog(), (Lines{"shape enter probe", "probe enter shape"}));

  // Still touching a little smaller: the shape changes in place, no exit and enter.
  parent.SetLocalScale(c.scale * 0.97f);
  EXPECT_EQ(StepLog(), Lines{});

  parent.SetLocalScale(1);
  EXPECT_EQ(StepLog(), (Lines{"shape exit probe", "probe exit shape"}));
}

// The balls reach 0.52 at scale 1, short of 0.75, and 0.52 + 0.26 = 0.78 when doubled. At 0.97 of
// that they still reach about 0.764. Stretching x alone must give the same reach, and a mirrored
// -2 must count as 2. The box goes from 0.76 to 1.01, then about 0.99, against a probe at 0.9.
INSTANTIATE_TEST_SUITE_P(Shapes, ColliderScaleTest,
                         ::testing::Values(ScaleCase{"BallDoubled", false, 0.75f, glm::vec3(2)},
                                           ScaleCase{"BallByXOnly", false, 0.75f, glm::vec3(2, 1, 1)},
                                           ScaleCase{"BallMirrored", false, 0.75f, glm::vec3(-2, 2, 1)},
                                           ScaleCase{"BoxWidened", true, 0.9f, glm::vec3(1.5f, 1, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
