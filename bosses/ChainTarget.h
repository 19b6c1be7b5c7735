#pragma once
// Where a projectile aimed at the chains goes. The positions of the balls of every chain
// are listed interleaved by index (ball 0 of chain 0, ball 0 of chain 1, ball 1 of chain
// 0, ...). Six times in ten, when the list holds more than 5, the target is entry 4 or 5;
// otherwise with exactly 2 it is the first, and else the last entry is left out (when
// there is more than one) and a remaining one is drawn. With no balls it is the origin.
// Those projectiles leave the field box -3 < x < 3, -4 < y < 4 and are removed.
#include <vector>

#include <glm/vec3.hpp>

class ChainTarget {
 public:
  static std::vector<glm::vec3> Positions();
  static glm::vec3 Choose(const std::vector<glm::vec3>& positions);
  static bool OutOfField(const glm::vec3& p);
};
