/*
 * Checks when circle, box and polygon colliders count as touching, which settings a collider
 * refuses, and what a circle query finds. Small factories return functions that add a collider
 * later, so a table row can describe a shape before a scene exists. The parameterised tests apply
 * those functions to objects that carry a recorder, then compare the log of one scene step with
 * the expected lines. Since reading the log also empties it, each expectation covers just what
 * happened since the previous one.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/TriggerFixture.h"

namespace engine {
namespace {

using AddCollider = std::function<void(GameObject&)>;

// Captures by value because the returned function runs long after this call's arguments are gone.
AddCollider Circle(float radius, glm::vec2 offset = glm::vec2(0)) {
  return [=](GameObject& o) { o.AddComponent<CircleCollider>(radius, offset); };
}
AddCollider Rect(glm::vec2 size) {
  return [=](GameObject& o) { o.AddComponent<BoxCollider>(size); };
}
AddCollider Polygon(std::vector<glm::vec2> points) {
  return [=](GameObject& o) { o.AddComponent<PolygonCollider>(points); };
}

// A right triangle whose hypotenuse lies on x + y = 1.
const std::vector<glm::vec2> TRIANGLE{{0, 0}, {1, 0}, {0, 1}};

struct OverlapCase {
  const char* name;
  AddCollider a;
  glm::vec2 atA;
  AddCollider b;
  glm::vec2 atB;
  bool overlap;
};

class ColliderOverlapTest : public TriggerFixture, public ::testing::WithParamInterface<OverlapCase> {};

// Both objects carry a recorder, so a contact shows up as two lines, with a first because it was
// created first.
TEST_P(ColliderOverlapTest, ReportsAContactExactlyWhenTheShapesTouch) {
  const OverlapCase& c = GetParam();
  c.a(Recorded("a", c.atA));
  c.b(Recorded("b", c.atB));
  // The parentheses around the expected value keep the commas inside the braces from splitting the
  // macro's arguments.
  EXPECT_EQ(StepLog(), (c.overlap ? Lines{"a enter b", "b enter a"} : Lines{}));
}

// At around 100 neighbouring floats are about 7.6e-6 apart, so sums made here are rounded far more
// coarsely than near the origin.
const glm::vec2 FAR_OUT(100.1f, -37.3f);
// As long as two ball radii, 0.26 + 0.26 = 0.52, so balls this far apart just touch, along neither
// axis.
const glm::vec2 DIAGONAL = 0.52f * glm::vec2(std::cos(0.65f), std::sin(0.65f));

// Two balls reach 0.52: a gap of 2e-5 still counts as touching, a gap of 0.015 does not. A ball
// meets the unit box at 0.5 + 0.26 = 0.76. The ball inside the triangle is 0.2 from the nearest
// edges with a radius of 0.1, so it crosses no edge and containment alone must count. The point
// (1, 1) is about 0.71 from the hypotenuse, well beyond 0.26.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderOverlapTest,
    ::testing::Values(OverlapCase{"BallsExactlyTouching", Circle(0.26f), {0, 0}, Circle(0.26f), {0.52f, 0}, true},
                      OverlapCase{"BallsTouchingAtAnAngleFarOut", Circle(0.26f), FAR_OUT, Circle(0.26f),
                                  FAR_OUT + DIAGONAL, true},
                      // Positions worked out along a path carry rounding errors.
                      OverlapCase{"BallsTouchingWithinRounding", Circle(0.26f), {0, 0}, Circle(0.26f),
                                  {0.52f + 2e-5f, 0}, true},
                      OverlapCase{"BallsApartBeyondTheSkin", Circle(0.26f), {0, 0}, Circle(0.26f), {0.535f, 0},
                                  false},
                      OverlapCase{"OffsetBallReaches", Circle(0.26f, {1, 0}), {0, 0}, Circle(0.26f), {1.5f, 0}, true},
                      OverlapCase{"OffsetBallMovedAway", Circle(0.26f, {-1, 0}), {0, 0}, Circle(0.26f), {0.5f, 0},
                                  false},
                      OverlapCase{"BallOnBoxEdge", Rect({1, 1}), {0, 0}, Circle(0.26f), {0.76f, 0}, true},
                      OverlapCase{"BallOffBoxEdge", Rect({1, 1}), {0, 0}, Circle(0.26f), {0.8f, 0}, false},
                      OverlapCase{"BoxesSideBySide", Rect({1, 1}), {0, 0}, Rect({1, 1}), {1, 0}, true},
                      OverlapCase{"BoxesApart", Rect({1, 1}), {0, 0}, Rect({1, 1}), {1.05f, 0}, false},
                      OverlapCase{"BallInsideTriangle", Polygon(TRIANGLE), {0, 0}, Circle(0.1f), {0.2f, 0.2f}, true},
                      OverlapCase{"BallBeyondHypotenuse", Polygon(TRIANGLE), {0, 0}, Circle(0.26f), {1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadSettingCase {
  const char* name;
  AddCollider make;  // a collider at the origin that reaches a ball at (0.3, 0)
  // Takes the whole object, not the collider, so that a row can also spoil the shape through the
  // object's scale.
  std::function<void(GameObject&)> spoil;
};

class ColliderBadSettingTest : public TriggerFixture, public ::testing::WithParamInterface<BadSettingCase> {};

// The first step proves that the contact exists; without it, the empty log after spoiling would
// also fit a shape that had not touched anything. No lines afterwards means neither an exit nor a
// second enter.
TEST_P(ColliderBadSettingTest, IsRefusedAndTheColliderKeepsItsShape) {
  const BadSettingCase& c = GetParam();
  GameObject& shape = Recorded("shape", {0, 0});
  c.make(shape);
  Ball("probe", {0.3f, 0});
  EXPECT_EQ(StepLog(), (Lines{"shape enter probe", "probe enter shape"}));

  c.spoil(shape);
  EXPECT_EQ(StepLog(), Lines{});
  // The point is 0.1 from the probe's centre and within the original ball and box; for the
  // triangle it lies right on the bottom edge. A shape that had been dropped would be missing from
  // the result.
  EXPECT_EQ(World().OverlapCircle({0.2f, 0}, 0), (std::vector<GameObject*>{&shape, scene.Find("probe")}));
}

// Every ordered comparison with NaN is false, so a plain "less than zero" test would not catch it.
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Settings, ColliderBadSettingTest,
    ::testing::Values(
        BadSettingCase{"NegativeRadius", Circle(0.26f),
                       [](GameObject& o) { o.GetComponent<CircleCollider>()->SetRadius(-1); }},
        BadSettingCase{"RadiusNotANumber", Circle(0.26f),
                       [](GameObject& o) { o.GetComponent<CircleCollider>()->SetRadius(NOT_A_NUMBER); }},
        BadSettingCase{"NegativeBoxSize", Rect({1, 1}),
                       [](GameObject& o) { o.GetComponent<BoxCollider>()->SetSize({-1, 1}); }},
        BadSettingCase{"CollinearPolygon", Polygon(TRIANGLE),
                       [](GameObject& o) { o.GetComponent<PolygonCollider>()->SetPoints({{0, 0}, {1, 1}, {2, 2}}); }},
        BadSettingCase{"TwoPointPolygon", Polygon(TRIANGLE),
                       [](GameObject& o) { o.GetComponent<PolygonCollider>()->SetPoints({{0, 0}, {1, 1}}); }},
        BadSettingCase{"RepeatedPointPolygon", Polygon(TRIANGLE),
                       [](GameObject& o) { o.GetComponent<PolygonCollider>()->SetPoints({{1, 0}, {1, 0}, {1, 0}}); }},
        BadSettingCase{"NinePointPolygon", Polygon(TRIANGLE),
                       [](GameObject& o) {
                         // Nine distinct points on the unit circle: the last angle is 5.6, short
                         // of a full turn of about 6.28. They form a convex ring with area, so
                         // their number is the reason for the refusal.
                         std::vector<glm::vec2> ring;
                         for (int i = 0; i < 9; ++i) ring.emplace_back(std::cos(0.7f * i), std::sin(0.7f * i));
                         o.GetComponent<PolygonCollider>()->SetPoints(ring);
                       }},
        BadSettingCase{"PolygonSquashedFlat", Polygon(TRIANGLE), [](GameObject& o) { o.SetLocalScale({1, 0, 1}); }}),
    [](const auto& info) { return std::string(info.param.name); });

using ColliderShapeTest = TriggerFixture;

TEST_F(ColliderShapeTest, PolygonWithoutAreaTakesPartOnceItsPointsAreUsable) {
  GameObject& flat = Recorded("flat", {0, 0});
  auto& polygon = flat.AddComponent<PolygonCollider>(std::vector<glm::vec2>{{-1, 0}, {0, 0}, {1, 0}});
  Ball("probe", {0, 0.1f});
  EXPECT_EQ(StepLog(), Lines{});
  EXPECT_EQ(World().OverlapCircle({0.5f, 0}, 0), std::vector<GameObject*>{});

  polygon.SetPoints({{-1, 0}, {1, 0}, {0, 1}});
  EXPECT_EQ(StepLog(), (Lines{"flat enter probe", "probe enter flat"}));
}

// Only "outside" is kept out by distance alone, about 0.85 against a reach of 0.52; "hidden" is
// within reach but inactive. Results are expected in creation order.
TEST_F(ColliderShapeTest, OverlapCircleFindsLiveTouchingObjectsAsTheyStandNow) {
  GameObject& centre = Ball("centre", {0, 0});
  GameObject& touching = Ball("touching", {0.52f, 0});
  Ball("outside", {0.6f, 0.6f});
  Ball("hidden", {0, 0.1f}).SetActive(false);
  GameObject& doomed = Ball("doomed", {0, -0.1f});
  GameObject& mover = Ball("mover", {5, 5});
  GameObject& box = Box("box", {3, 0}, {1, 1});
  scene.Step();

  // No step follows the destroy and the move, so the query has to take both into account by
  // itself.
  scene.Destroy(doomed);
  mover.SetPosition({-0.3f, 0, 0});
  EXPECT_EQ(World().OverlapCircle({0, 0}, 0.26f), (std::vector<GameObject*>{&centre, &touching, &mover}));
  EXPECT_EQ(World().OverlapCircle({3.4f, -0.4f}, 0), std::vector<GameObject*>{&box});
  EXPECT_EQ(World().OverlapCircle({3.6f, 0}, 0), std::vector<GameObject*>{});
  // A negative radius finds nothing, even with a ball centred on the query point.
  EXPECT_EQ(World().OverlapCircle({0, 0}, -1), std::vector<GameObject*>{});
}

}  // namespace
}  // namespace engine
