#pragma once
// One path as the chain sees it: the smoothed waypoints (index 0 where balls enter, the
// last at the hole) with the length of every segment i (from waypoint i to i + 1) and the
// path length left from every waypoint, and the walks along it that every ball uses.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

// A point on the path with the index of the waypoint that begins its segment.
struct PathPoint {
  glm::vec3 position;
  int pathIndex;
};

class Waypoints {
 public:
  Waypoints() = default;
  explicit Waypoints(std::vector<glm::vec3> points);
  // The one empty path, for a ball or chain that has none (yet).
  static const Waypoints& NoPath();

  const std::vector<glm::vec3>& Points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }
  bool Empty() const { return points_.empty(); }
  const glm::vec3& operator[](int i) const { return points_[static_cast<std::size_t>(i)]; }
  // Length of segment i; 0 outside the path.
  float SegmentLength(int i) const;
  // Path length from waypoint i to the last one; 0 outside the path.
  float LengthToEnd(int i) const;
  // The unit vector along segment i, from waypoint i to i + 1 (zero for a segment of no
  // length); kept so the walks need no square roots along the way.
  const glm::vec3& Direction(int i) const { return directions_[static_cast<std::size_t>(i)]; }

  // The point `distance` along the path from `marker` (a point on segment `pathMarker`)
  // towards the hole (side +1) or the start (side -1). Nothing when the path ends first.
  // The walk stops as soon as the distance is covered, so a point falling exactly on a
  // waypoint lies on the earlier segment of the walk, and distance 0 gives the marker.
  std::optional<PathPoint> GetPosition(const glm::vec3& marker, int pathMarker, int side, float distance) const;

  // Path distance from a point on segment `aIndex` forward to a point on segment `bIndex`;
  // never positive when a lies on a later segment than b.
  float GetDistance(const glm::vec3& a, int aIndex, const glm::vec3& b, int bIndex) const;

 private:
  std::vector<glm::vec3> points_;
  std::vector<float> segments_;
  std::vector<glm::vec3> directions_;
  std::vector<float> toEnd_;
};

// The unit vector along v, or zero for a zero vector (two equal waypoints).
glm::vec3 SafeNormalize(const glm::vec3& v);
