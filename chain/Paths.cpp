/*
 * Turns authored node lists into the dense waypoint lists the chains follow. MakeTemplate stores
 * the lists on a new holder, Awake passes each of the first MAX_PATHS through Smooth, and the
 * result goes into the waypoints slot with the same index. ShareOneHole compares raw node lists
 * and needs no holder.
 */
#include "chain/Paths.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "kit/scenes/Tags.h"

void Paths::Awake() {
  instance = this;
  const std::size_t count = std::min<std::size_t>(nodeLists.size(), MAX_PATHS);
  for (std::size_t k = 0; k < count; ++k) waypoints[k] = Waypoints(Smooth(nodeLists[k]));
}

std::vector<glm::vec3> Paths::Smooth(const std::vector<glm::vec3>& nodes) {
  const int n = static_cast<int>(nodes.size());
  if (n <= 1) return nodes;

  // control[0] and control[n + 1] are the added end points; control[1..n] the nodes.
  std::vector<glm::vec3> control(static_cast<std::size_t>(n) + 2);
  std::copy(nodes.begin(), nodes.end(), control.begin() + 1);
  const bool closed = nodes.front() == nodes.back();
  if (closed) {
    // The last node repeats the first, so the neighbour across the seam is the node before it.
    control[0] = nodes[static_cast<std::size_t>(n - 2)];
    control[static_cast<std::size_t>(n) + 1] = nodes[1];
  } else {
    control[0] = nodes[0] + (nodes[0] - nodes[1]);
    control[static_cast<std::size_t>(n) + 1] =
        nodes[static_cast<std::size_t>(n - 1)] + (nodes[static_cast<std::size_t>(n - 1)] - nodes[static_cast<std::size_t>(n - 2)]);
  }

  const int count = 5 * (n + 2);
  const int sections = n - 1;
  std::vector<glm::vec3> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int k = 1; k <= count; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(count);
    // At k = count the floor equals `sections`; the clamp keeps control[s + 3] in range and gives
    // u = 1, which is the last node itself. With 4 nodes, k = 15 of 30 gives s = 1 and u = 0.5.
    const int s = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    const float u = t * sections - s;
    const glm::vec3& a = control[static_cast<std::size_t>(s)];
    const glm::vec3& b = control[static_cast<std::size_t>(s) + 1];
    const glm::vec3& c = control[static_cast<std::size_t>(s) + 2];
    const glm::vec3& d = control[static_cast<std::size_t>(s) + 3];
    points.push_back(0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                             (-a + c) * u + 2.0f * b));
  }
  return points;
}

bool Paths::ShareOneHole(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
  // Only x and y count; a difference in depth is ignored.
  return !a.empty() && !b.empty() && glm::length(glm::vec2(a.back() - b.back())) <= SHARED_HOLE;
}

engine::Template Paths::MakeTemplate(std::vector<std::vector<glm::vec3>> nodeLists) {
  return [lists = std::move(nodeLists)](engine::GameObject& object) {
    object.SetName("Paths");
    object.SetTag(Tags::PATH_HOLDER);
    // Awake reads nodeLists, so it must not run before this assignment.
    object.AddComponent<Paths>().nodeLists = lists;
  };
}
