/*
 * Checks walking and measuring along a path of straight segments. GetPosition takes a marker, the
 * index of its segment, a direction of +1 or -1 and a distance, and gives the new point with its
 * segment index, or nothing beyond an end. GetDistance and LengthToEnd measure along the same
 * segments, and the zigzag's unit lengths let expected values be added up by hand.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "chain/Waypoints.h"

namespace {

// A zigzag: three unit segments, right, up, right.
Waypoints Zigzag() { return Waypoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}); }

// The fatal check leaves only this helper, so the calling test carries on with its next point.
void ExpectPoint(const std::optional<PathPoint>& p, glm::vec3 where, int index) {
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->position.x, where.x, 1e-5f);
  EXPECT_NEAR(p->position.y, where.y, 1e-5f);
  EXPECT_EQ(p->pathIndex, index);
}

TEST(WaypointsTest, DistanceZeroGivesTheMarkerItself) {
  const Waypoints path = Zigzag();
  ExpectPoint(path.GetPosition({1, 0.3f, 0}, 1, +1, 0), {1, 0.3f, 0}, 1);
  ExpectPoint(path.GetPosition({1, 0.3f, 0}, 1, -1, 0), {1, 0.3f, 0}, 1);
}

TEST(WaypointsTest, WalksAcrossWaypointsInBothDirections) {
  const Waypoints path = Zigzag();
  ExpectPoint(path.GetPosition({0.5f, 0, 0}, 0, +1, 1.0f), {1, 0.5f, 0}, 1);
  ExpectPoint(path.GetPosition({0.5f, 0, 0}, 0, +1, 2.0f), {1.5f, 1, 0}, 2);
  ExpectPoint(path.GetPosition({1.5f, 1, 0}, 2, -1, 2.0f), {0.5f, 0, 0}, 0);
  // Exactly on a waypoint: the earlier segment of the walk.
  ExpectPoint(path.GetPosition({0.5f, 0, 0}, 0, +1, 0.5f), {1, 0, 0}, 0);
  ExpectPoint(path.GetPosition({1, 0.5f, 0}, 1, -1, 0.5f), {1, 0, 0}, 1);
}

TEST(WaypointsTest, RunningOffEitherEndGivesNothing) {
  const Waypoints path = Zigzag();
  // The marker is 0.5 from the start, so 0.6 overshoots by 0.1.
  EXPECT_FALSE(path.GetPosition({0.5f, 0, 0}, 0, -1, 0.6f));
  EXPECT_FALSE(path.GetPosition({1.5f, 1, 0}, 2, +1, 0.6f));
  // The very ends are still on the path.
  ExpectPoint(path.GetPosition({0.5f, 0, 0}, 0, -1, 0.5f), {0, 0, 0}, 0);
  ExpectPoint(path.GetPosition({1.5f, 1, 0}, 2, +1, 0.5f), {2, 1, 0}, 2);
}

TEST(WaypointsTest, DistancesAlongThePath) {
  const Waypoints path = Zigzag();
  EXPECT_FLOAT_EQ(path.GetDistance({1, 0.2f, 0}, 1, {1, 0.2f, 0}, 1), 0);
  EXPECT_FLOAT_EQ(path.GetDistance({1, 0.2f, 0}, 1, {1, 0.7f, 0}, 1), 0.5f);
  // 0.5 left on segment 0, all of segment 1 and 0.25 of segment 2.
  EXPECT_FLOAT_EQ(path.GetDistance({0.5f, 0, 0}, 0, {1.25f, 1, 0}, 2), 1.75f);
  // For a target behind the marker only the sign is fixed, not the amount.
  EXPECT_LE(path.GetDistance({1.25f, 1, 0}, 2, {0.5f, 0, 0}, 0), 0);
  EXPECT_FLOAT_EQ(path.LengthToEnd(0), 3);
  EXPECT_FLOAT_EQ(path.LengthToEnd(2), 1);
  // Index 3 is the last waypoint, with no segment after it.
  EXPECT_FLOAT_EQ(path.LengthToEnd(3), 0);
}

TEST(WaypointsTest, RepeatedWaypointsGiveNoInvalidPoints) {
  // The middle segment has no length, so dividing by its length would give NaN.
  const Waypoints path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  for (float d : {0.0f, 0.5f, 1.0f, 1.5f}) {
    const auto p = path.GetPosition({0, 0, 0}, 0, +1, d);
    ASSERT_TRUE(p) << d;
    EXPECT_NEAR(p->position.x, d, 1e-5f) << d;
    EXPECT_FALSE(std::isnan(p->position.y)) << d;
  }
  // A marker on the zero-length segment itself.
  const auto p = path.GetPosition({1, 0, 0}, 1, +1, 0);
  ASSERT_TRUE(p);
  EXPECT_FALSE(std::isnan(p->position.x));
  EXPECT_FLOAT_EQ(p->position.x, 1);
}

}  // namespace
