/*
 * Turns a set of points into a Box2D polygon by offsetting and scaling them, taking their convex
 * hull and checking that it has usable edges and area. The hull is taken after scaling, so a
 * mirroring scale still yields counter-clockwise vertices.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

#include <box2d/b2_polygon_shape.h>
#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull without collinear or coincident points (monotone chain).
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
  // Too few points for a hull; UsableHull refuses them later.
  if (points.size() < 3) return points;
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  std::vector<glm::vec2> hull(2 * points.size());
  std::size_t k = 0;
  // Lower chain, left to right. Popping at <= 0 drops right turns as well as collinear and
  // repeated points.
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Upper chain, walking back. `lower` keeps the pops from eating into the finished lower chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The walk ends on its starting point, so the last entry is a duplicate: a unit square reaches k
  // = 5 and keeps 4 corners.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

float Area(const std::vector<glm::vec2>& hull) {
  float twice = 0;
  // Shoelace sum; positive because the hull runs counter-clockwise.
  for (std::size_t i = 0; i < hull.size(); ++i) twice += Cross(glm::vec2(0), hull[i], hull[(i + 1) % hull.size()]);
  return 0.5f * twice;
}

// Box2D merges points closer than half its linear slop and needs a hull with area; a
// hull with edges shorter than that or a sliver of area would trip its checks.
bool UsableHull(const std::vector<glm::vec2>& hull) {
  constexpr float MIN_EDGE = b2_linearSlop;
  if (hull.size() < 3) return false;
  for (std::size_t i = 0; i < hull.size(); ++i)
    if (glm::distance(hull[i], hull[(i + 1) % hull.size()]) < MIN_EDGE) return false;
  return Area(hull) > MIN_EDGE * MIN_EDGE;
}

}  // namespace

void PolygonCollider::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

std::unique_ptr<b2Shape> PolygonCollider::BuildShape(const glm::vec2& scale) const {
  // The limit applies to the points given, even if their hull would have fewer corners.
  if (points_.size() > MAX_POINTS) {
    spdlog::error("Polygon collider on '{}' has {} points, more than {}; the setting is ignored", Object().Name(),
                  points_.size(), MAX_POINTS);
    return nullptr;
  }
  std::vector<glm::vec2> placed;
  placed.reserve(points_.size());
  // The offset is scaled too: point (1,2) with offset (1,0) at scale 2 lands on (4,4).
  for (const glm::vec2& p : points_) placed.push_back((p + Offset()) * scale);
  const std::vector<glm::vec2> hull = ConvexHull(placed);
  if (!UsableHull(hull)) {
    spdlog::error("Polygon collider on '{}' encloses no area at scale {} x {}; the setting is ignored",
                  Object().Name(), scale.x, scale.y);
    return nullptr;
  }
  std::vector<b2Vec2> vertices;
  for (const glm::vec2& p : hull) vertices.emplace_back(p.x, p.y);
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
  return polygon;
}

}  // namespace engine
