/*
 * Checks that seeded random numbers repeat and stay in range, and that the wall clock can be
 * swapped for one set by hand. The installed clock is shared by all callers, so the test must put
 * the system clock back.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

TEST(RandomTest, SameSeedSameSequenceAndRangesHoldTheirBounds) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(3, 7);
    EXPECT_EQ(x, b.Range(3, 7));
    EXPECT_GE(x, 3);
    // Integer ranges leave out the upper bound, while float ranges may reach it.
    EXPECT_LT(x, 7);
    const float f = a.Range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.Range(-1.0f, 1.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    differs |= c.Range(3, 7) != x;
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(a.Range(5, 2), 5);
}

TEST(RandomTest, EveryIntegerOfARangeComesUpAndTheSequenceIsPinned) {
  Rng rng(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(rng.Range(0, 6));
  EXPECT_EQ(seen.size(), 6u);
  // Replays and recorded games depend on the exact sequence: changing the generator
  // breaks them, so this pins it.
  Rng pinned(1);
  EXPECT_EQ(pinned.Next(), 0xB3F2AF6D0FC710C5ull);
}

TEST(WallClockTest, AnInstalledClockReplacesTheSystemClock) {
  ManualWallClock clock(1000);
  WallClock::Install(&clock);
  EXPECT_EQ(WallClock::Now(), 1000);
  clock.Advance(1800);
  EXPECT_EQ(WallClock::Now(), 2800);
  // The installed clock is a local, so it is removed before it goes out of scope.
  WallClock::Install(nullptr);
  EXPECT_GT(WallClock::Now(), 1.7e9);
}

}  // namespace
}  // namespace engine
