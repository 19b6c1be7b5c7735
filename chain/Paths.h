#pragma once
// The level's path holder (tagged Tags::PATH_HOLDER): one or two authored node lists, smoothed
// when the holder is created into the waypoint lists the chains roll along. List i is the
// path of chain i.
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "chain/Waypoints.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

class Paths : public engine::Component {
 public:
  static constexpr int MAX_PATHS = 2;
  // Two paths whose last nodes lie this close share one hole; further apart, each has its own.
  static constexpr float SHARED_HOLE = 0.01f;
  static bool ShareOneHole(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b);

  // The holder created most recently.
  static inline engine::Ref<Paths> instance;

  std::vector<std::vector<glm::vec3>> nodeLists;  // authored, in their order on the holder
  std::array<Waypoints, MAX_PATHS> waypoints;

  // Records itself as the instance and smooths every node list.
  void Awake() override;

  // The uniform Catmull-Rom curve through the nodes, sampled at 5 x (n + 2) points from
  // t = 1/K to 1 (so the first waypoint lies just past the first node). Each end gets a
  // mirrored control point, or for a closed list (first node equal to the last) the
  // neighbour across the seam, which makes the joint smooth.
  static std::vector<glm::vec3> Smooth(const std::vector<glm::vec3>& nodes);

  // A template of a holder with these node lists.
  static engine::Template MakeTemplate(std::vector<std::vector<glm::vec3>> nodeLists);
};
