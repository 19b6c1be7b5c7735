#pragma once
// The one seedable source of gameplay randomness. The generator and the mapping to
// ranges are our own, so the same seed gives the same game on every compiler.
#include <cstdint>
#include <vector>

namespace engine {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return seed_; }
  std::uint64_t Next();
  // An integer in [min, max); min when the range is empty.
  int Range(int min, int max);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t state_[4] = {};
};

class Random {
 public:
  static void Seed(std::uint64_t seed) { Generator().Seed(seed); }
  static std::uint64_t SeedValue() { return Generator().SeedValue(); }
  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static float Value() { return Generator().Value(); }
  // A seed drawn from the clock, for runs that are not given one.
  static std::uint64_t SeedFromClock();
  static Rng& Generator();
};

}  // namespace engine
