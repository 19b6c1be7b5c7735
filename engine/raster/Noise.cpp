/*
 * Makes repeatable pseudo-random numbers by hashing integers. Noise hashes lattice coordinates
 * with its seed and builds its smooth, layered and cellular patterns on that, keeping no state
 * between calls. ArtDice advances a state with each draw, so its results depend on the order of
 * calls.
 */
#include "engine/raster/Noise.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {
std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}
// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

float Noise::Hash(int x, int y) const {
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                              seed_ * 0xcb1ab31fu);
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Noise::Value(glm::vec2 p) const {
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int x = static_cast<int>(fx), y = static_cast<int>(fy);
  const float tx = Smooth(p.x - fx), ty = Smooth(p.y - fy);
  const float a = Hash(x, y), b = Hash(x + 1, y), c = Hash(x, y + 1), d = Hash(x + 1, y + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Noise::Fractal(glm::vec2 p, int octaves) const {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Value(p) * weight;
    total += weight;
    p = p * 2.0f + glm::vec2(17.31f, 9.73f);
    weight *= 0.5f;
  }
  return total > 0 ? sum / total : 0;
}

float Noise::Cellular(glm::vec2 p) const {
  const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
  // The point in p's own cell is at most about 1.41 away, so this start value never survives.
  float best = 9;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = cx + dx, y = cy + dy;
      const glm::vec2 point(static_cast<float>(x) + Hash(x, y), static_cast<float>(y) + Hash(y * 7 + 3, x * 13 + 5));
      best = std::min(best, glm::length(point - p));
    }
  return best;
}

float ArtDice::Next() {
  state_ = Mix(state_ + 0x9e3779b9u);
  // The 24 bits kept fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace engine
