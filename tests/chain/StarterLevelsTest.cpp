/*
 * Loads the shipped level files from the source tree through LevelLoader and checks them as
 * content: that each one parses and has waves, and that the set as a whole offers enough variety.
 * Except for the per-level rules inside the loops, the tests gather flags, sets and counts over a
 * range of levels and assert on them afterwards, so no single level has to bring a given feature.
 * Special balls are looked for both in a wave's counts and in the tokens of its ball list, since
 * either can bring a kind.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chain/LevelLoader.h"
#include "chain/WaveTokens.h"

namespace {

constexpr int LEVELS = 10;        // the starter set
constexpr int SHIPPED_LEVELS = 200;  // the levels the map offers
// The shipped levels, found from the source tree whatever folder the tests run in.
constexpr char LEVELS_DIR[] = CHAINBURST_SOURCE_DIR "/assets/levels";

// A failed load is recorded as a non-fatal failure and an empty Attacks is returned, so the
// caller's loop goes on and reports the other broken levels too.
Attacks Load(int n) {
  const LevelLoad load = LevelLoader::Load(LEVELS_DIR, n);
  EXPECT_TRUE(load) << load.error;
  return load ? *load.attacks : Attacks{};
}

TEST(StarterLevelsTest, EveryLevelTheMapOffersLoads) {
  for (int n = 1; n <= SHIPPED_LEVELS; ++n) {
    const LevelLoad load = LevelLoader::Load(LEVELS_DIR, n);
    // Has to be fatal, since the checks below read through load.attacks.
    ASSERT_TRUE(load) << "level " << n << ": " << load.error;
    EXPECT_EQ(load.attacks->name, LevelLoader::LevelName(n));
    EXPECT_FALSE(load.attacks->attacks.empty()) << "level " << n << " has no waves";
  }
}

TEST(StarterLevelsTest, TheSetStartsGentleAndBringsInTwoPathsAndEverySpecialBall) {
  const Attacks first = Load(1);
  EXPECT_EQ(first.numPaths, 1);
  bool hidden = false, black = false, ghost = false, stone = false, ice = false, twoPaths = false;
  for (int n = 1; n <= LEVELS; ++n) {
    const Attacks level = Load(n);
    // Speed is the knob the bot's difficulty curve tunes (docs/difficulty.md): a level harder
    // in other ways may roll slower than the first, so colours carry the set's progression.
    EXPECT_GE(level.colorball, first.colorball) << n;
    if (level.numPaths == 2) {
      twoPaths = true;
      // LEVELS / 2 is 5, so level 6 is the first that may have two paths.
      EXPECT_GT(n, LEVELS / 2) << "two paths come later in the set";
    }
    for (const Attack& wave : level.attacks) {
      hidden |= wave.numHidden > 0;
      black |= wave.numBlack > 0;
      ghost |= wave.numGhost > 0;
      stone |= wave.numStone > 0;
      for (const std::string& token : WaveTokens::Split(wave.listBalls)) {
        const WaveToken t = WaveTokens::Read(token);
        // The kind is optional, and an empty one compares unequal to every kind, so tokens that
        // select none need no guard here.
        hidden |= t.kind == SphereKind::Hidden;
        black |= t.kind == SphereKind::Black;
        ghost |= t.kind == SphereKind::Ghost;
        stone |= t.kind == SphereKind::Stone;
        ice |= t.iceLayers > 0;
      }
    }
  }
  EXPECT_TRUE(hidden && black && ghost && stone && ice && twoPaths);
}

TEST(StarterLevelsTest, TheLaterLevelsBringEveryAwkwardBallBothKindsOfTimedLevelAndEveryBackdrop) {
  std::set<SphereKind> kinds;
  std::set<std::string> backdrops;
  std::set<int> iceLayers;
  int twoPaths = 0, up = 0, ownTargets = 0, timedWins = 0, timedLosses = 0, withPickups = 0;
  const Attacks second = Load(2);
  for (int n = LEVELS + 1; n <= SHIPPED_LEVELS; ++n) {
    const Attacks level = Load(n);
    // Past the first lessons the chains never bring fewer colours than the second level.
    EXPECT_GE(level.colorball, second.colorball) << n;
    twoPaths += level.numPaths == 2;
    up += level.shooterType == ShooterType::Up;
    // Compared with a default-built Attacks, so a level counts only when its percentage differs
    // from the default.
    ownTargets += level.targetsPercent != Attacks{}.targetsPercent;
    backdrops.insert(level.backdrop);
    if (level.timer.IsTimed()) {
      (level.timer.winOnTimeout ? timedWins : timedLosses) += 1;
      withPickups += !level.timer.pickupPoints.empty();
    }
    for (const Attack& wave : level.attacks) {
      if (wave.numHidden > 0) kinds.insert(SphereKind::Hidden);
      if (wave.numBlack > 0) kinds.insert(SphereKind::Black);
      if (wave.numGhost > 0) kinds.insert(SphereKind::Ghost);
      if (wave.numStone > 0) kinds.insert(SphereKind::Stone);
      for (const std::string& token : WaveTokens::Split(wave.listBalls)) {
        const WaveToken t = WaveTokens::Read(token);
        // Recorded before the skip below: a token with ice selects no kind, so "1i2" would
        // otherwise never add its 2 layers.
        iceLayers.insert(t.iceLayers);
        if (!t.kind) continue;
        kinds.insert(*t.kind);
        // Relies on the order of SphereKind: values up to Sphere6 are taken as colours. With a
        // colorball of 4, a colour whose value is 3 passes and one whose value is 4 fails.
        if (*t.kind <= SphereKind::Sphere6) {
          EXPECT_LT(static_cast<int>(*t.kind), level.colorball) << "level " << n << ": token " << token << " is a colour not in play";
        }
      }
    }
  }
  for (const SphereKind kind : {SphereKind::Hidden, SphereKind::Black, SphereKind::Ghost, SphereKind::BombTime, SphereKind::Stone})
    EXPECT_TRUE(kinds.count(kind)) << "no level brings kind " << static_cast<int>(kind);
  for (int layers = 1; layers <= 4; ++layers) EXPECT_TRUE(iceLayers.count(layers)) << layers << " layers of ice";
  // Set equality works both ways: a backdrop no level uses fails, and so does a name outside this
  // list.
  EXPECT_EQ(backdrops, (std::set<std::string>{"meadow", "desert", "ocean", "night", "candy", "forest", "snow", "volcano",
                                               "temple", "space"}));
  EXPECT_GE(twoPaths, 3);
  EXPECT_GE(up, 2);
  EXPECT_GE(ownTargets, 2);
  EXPECT_GE(timedWins, 2) << "timed levels won by holding out";
  EXPECT_GE(timedLosses, 2) << "timed levels lost when the clock runs out";
  EXPECT_GE(withPickups, 2) << "timed levels with time pickups";
}

}  // namespace
