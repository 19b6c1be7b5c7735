/*
 * Builds a path's tables once, in the constructor, and answers walks and distances from them.
 * Entry i of the segment tables describes the stretch from waypoint i to i + 1, so they are one
 * shorter than the list of points.
 */
#include "chain/Waypoints.h"

#include <glm/geometric.hpp>

glm::vec3 SafeNormalize(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : glm::vec3(0);
}

Waypoints::Waypoints(std::vector<glm::vec3> points) : points_(std::move(points)) {
  const std::size_t n = points_.size();
  // n is unsigned, so n - 1 on an empty path would wrap to a huge size.
  segments_.resize(n > 0 ? n - 1 : 0);
  directions_.resize(segments_.size());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    segments_[i] = glm::length(points_[i + 1] - points_[i]);
    directions_[i] = SafeNormalize(points_[i + 1] - points_[i]);
  }
  // The last entry stays 0; segments of 2 and 3 give 5, 3, 0.
  toEnd_.assign(n, 0.0f);
  // Summed from the hole backwards, one segment at a time, as a walk to the end would.
  for (std::size_t i = n; i-- > 1;) toEnd_[i - 1] = toEnd_[i] + segments_[i - 1];
}

const Waypoints& Waypoints::NoPath() {
  static const Waypoints empty;
  return empty;
}

float Waypoints::SegmentLength(int i) const {
  return i >= 0 && i < static_cast<int>(segments_.size()) ? segments_[static_cast<std::size_t>(i)] : 0.0f;
}

float Waypoints::LengthToEnd(int i) const {
  return i >= 0 && i < Count() ? toEnd_[static_cast<std::size_t>(i)] : 0.0f;
}

std::optional<PathPoint> Waypoints::GetPosition(const glm::vec3& marker, int pathMarker, int side,
                                                float distance) const {
  const int n = Count();
  float sum = 0;
  if (side >= 0) {
    for (int k = 0;; ++k) {
      const int i = pathMarker + k;
      // The last waypoint begins no segment, so a walk that reaches it has run out of path.
      if (i < 0 || i + 1 >= n) return std::nullopt;
      const glm::vec3& a = points_[static_cast<std::size_t>(i + 1)];
      sum += k == 0 ? glm::length(a - marker) : segments_[static_cast<std::size_t>(i)];
      // Steps back from the waypoint just reached by the overshoot. From waypoint 0 over segments
      // of 2 and 3, distance 4 stops at sum 5 on segment 1, 1 short of waypoint 2.
      if (distance <= sum) return PathPoint{a - directions_[static_cast<std::size_t>(i)] * (sum - distance), i};
    }
  }
  for (int k = 0;; ++k) {
    const int i = pathMarker - k;
    if (i < 0 || i + 1 >= n) return std::nullopt;
    const glm::vec3& a = points_[static_cast<std::size_t>(i)];
    // Going back, the first step covers only the part from the marker to its own segment's
    // beginning; later steps take whole segments.
    sum += k == 0 ? glm::length(a - marker) : segments_[static_cast<std::size_t>(i)];
    if (distance <= sum) return PathPoint{a + directions_[static_cast<std::size_t>(i)] * (sum - distance), i};
  }
}

float Waypoints::GetDistance(const glm::vec3& a, int aIndex, const glm::vec3& b, int bIndex) const {
  const auto distanceToIndex = [this](const glm::vec3& p, int index) {
    return index >= 0 && index < Count() ? glm::length(p - points_[static_cast<std::size_t>(index)]) : 0.0f;
  };
  // Both points are measured from the waypoint beginning their segment. With a 0.5 into segment 0
  // (length 2) and b 1 into segment 1, the result is 2 + 1 - 0.5 = 2.5.
  float sum = 0;
  for (int k = aIndex; k <= bIndex; ++k) sum += k == bIndex ? distanceToIndex(b, bIndex) : SegmentLength(k);
  return sum - distanceToIndex(a, aIndex);
}
