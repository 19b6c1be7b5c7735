#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "chain/Paths.h"
#include "engine/core/Scene.h"

namespace {

float TurnDegrees(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(PathsTest, EvenlySpacedNodesOnALineGiveEvenlySpacedWaypoints) {
  // Catmull-Rom with mirrored ends reproduces a straight line exactly, so waypoint k of
  // K lies at k / K of the way.
  const std::vector<glm::vec3> nodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const auto points = Paths::Smooth(nodes);
  const int K = 5 * (4 + 2);
  ASSERT_EQ(points.size(), static_cast<std::size_t>(K));
  for (int k = 1; k <= K; ++k) {
    EXPECT_NEAR(points[k - 1].x, 3.0f * k / K, 1e-5f) << k;
    EXPECT_NEAR(points[k - 1].y, 0, 1e-6f) << k;
  }
}

TEST(PathsTest, AnOpenPathStartsJustPastItsFirstNodeAndEndsOnItsLast) {
  const std::vector<glm::vec3> nodes = {{0, 3, 0}, {1, 1, 0}, {-1, -1, 0}, {0.5f, -3, 0}};
  const auto points = Paths::Smooth(nodes);
  ASSERT_EQ(points.size(), 30u);
  EXPECT_GT(glm::length(points.front() - nodes.front()), 0.01f);
  EXPECT_LT(glm::length(points.front() - nodes.front()), 0.5f);
  EXPECT_NEAR(glm::length(points.back() - nodes.back()), 0, 1e-5f);
  // The curve passes through the inner nodes.
  for (const glm::vec3& node : {nodes[1], nodes[2]}) {
    float nearest = 1e9f;
    for (const auto& p : points) nearest = std::min(nearest, glm::length(p - node));
    EXPECT_LT(nearest, 1e-4f);
  }
}

TEST(PathsTest, AClosedPathJoinsSmoothlyAtItsSeam) {
  // A diamond loop: by symmetry the seam at the first node should turn no more than the
  // curve turns at its other nodes.
  const std::vector<glm::vec3> closed = {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
  const auto points = Paths::Smooth(closed);
  float inner = 0;
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    inner = std::max(inner, TurnDegrees(points[i] - points[i - 1], points[i + 1] - points[i]));
  const auto seam = [](const std::vector<glm::vec3>& p) {
    return TurnDegrees(p.back() - p[p.size() - 2], p.front() - p.back());
  };
  EXPECT_LT(seam(points), inner + 2.0f);

  // Nearly closed is open: the ends are mirrored and the seam keeps a corner.
  std::vector<glm::vec3> open = closed;
  open.back() += glm::vec3(0.0001f, 0, 0);
  EXPECT_GT(seam(Paths::Smooth(open)), 3 * inner);
}

TEST(PathsTest, TheHolderSmoothsItsListsAndBecomesTheInstance) {
  engine::Scene scene;
  const std::vector<std::vector<glm::vec3>> lists = {{{0, 0, 0}, {0, 2, 0}}, {{1, 0, 0}, {1, -2, 0}, {2, -2, 0}}};
  engine::GameObject& holder = scene.Instantiate(Paths::MakeTemplate(lists));
  Paths* paths = holder.GetComponent<Paths>();
  ASSERT_TRUE(paths);
  EXPECT_EQ(Paths::instance.Get(), paths);
  EXPECT_TRUE(holder.CompareTag("Paths"));
  EXPECT_EQ(paths->waypoints[0].Count(), 20);
  EXPECT_EQ(paths->waypoints[1].Count(), 25);
  EXPECT_NEAR(paths->waypoints[1][24].x, 2, 1e-5f);
}

}  // namespace
