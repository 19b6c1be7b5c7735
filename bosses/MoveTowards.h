#pragma once
// A step of a mover that heads straight for a point: `from` moved towards `to` by at most
// `step`, landing exactly on `to` when it is that near.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

inline glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float step) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  return length <= step || length == 0 ? to : from + d * (step / length);
}
