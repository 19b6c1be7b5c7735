/*
 * Expands one 64-bit seed into the four state words of the generator and maps its raw output to
 * integer and float ranges. Each draw advances the shared state, so results depend on the order of
 * calls as well as the seed.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Rng::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  // xoshiro would stay at zero forever from an all-zero state; SplitMix gives well-mixed words
  // even for seed 0.
  for (auto& s : state_) s = SplitMix(x);
}

// xoshiro256**
std::uint64_t Rng::Next() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Widening to 64 bits first keeps the subtraction from overflowing when the range spans most of
  // int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  // For a span of 10, UINT64_MAX % 10 is 5, so the top six raw values are drawn again and each
  // remainder is left equally often.
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Rng::Value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

std::uint64_t Random::SeedFromClock() {
  auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
             std::chrono::system_clock::now().time_since_epoch().count();
  std::uint64_t x = static_cast<std::uint64_t>(now);
  return SplitMix(x) % 1000000000ull;
}

Rng& Random::Generator() {
  static Rng rng(1);
  return rng;
}

}  // namespace engine
