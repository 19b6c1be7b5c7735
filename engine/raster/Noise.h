#pragma once
// Smooth value noise for textures (stone, sand, clouds, frost). Purely a function of the
// position and the seed, so every picture paints the same on every run.
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : seed_(seed) {}

  // A hash of the lattice point in [0, 1].
  float Hash(int x, int y) const;
  // Value noise in [0, 1], one lattice cell per unit of `p`.
  float Value(glm::vec2 p) const;
  // Sum of `octaves` layers, each twice the frequency and half the weight; in [0, 1].
  float Fractal(glm::vec2 p, int octaves = 4) const;
  // Distance to the nearest of the jittered points, one per cell (cells, cracks, foam).
  float Cellular(glm::vec2 p) const;

 private:
  std::uint32_t seed_;
};

// Deterministic draws for placing things when painting (not for gameplay).
class ArtDice {
 public:
  explicit ArtDice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // In [0, 1).
  float Next();
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

}  // namespace engine
