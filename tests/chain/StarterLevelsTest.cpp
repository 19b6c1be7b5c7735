#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "chain/LevelLoader.h"
#include "chain/Paths.h"
#include "chain/Sphere.h"
#include "chain/WaveTokens.h"
#include "tests/support/LevelNumbers.h"

namespace {

constexpr int LEVELS = 10;        // the starter set
constexpr int SHIPPED_LEVELS = 200;  // the levels the map offers
// The shipped levels, found from the source tree whatever folder the tests run in.
constexpr char LEVELS_DIR[] = CHAINBURST_SOURCE_DIR "/assets/levels";
constexpr float HALF_WIDTH = 1.8f, HALF_HEIGHT = 3.2f;  // the play field at the design size
constexpr float GROOVE = 0.66f;                          // width of a painted path
constexpr float CANNON_CLEARANCE = 1.0f;                 // the cannon's body is about a unit across

bool OnScreen(const glm::vec3& p) { return std::abs(p.x) <= HALF_WIDTH && std::abs(p.y) <= HALF_HEIGHT; }

std::vector<float> Arc(const std::vector<glm::vec3>& points) {
  std::vector<float> s{0};
  for (std::size_t i = 1; i < points.size(); ++i) s.push_back(s.back() + glm::length(points[i] - points[i - 1]));
  return s;
}

Attacks Load(int n) {
  const LevelLoad load = LevelLoader::Load(LEVELS_DIR, n);
  EXPECT_TRUE(load) << load.error;
  return load ? *load.attacks : Attacks{};
}

TEST(StarterLevelsTest, EveryLevelTheMapOffersLoads) {
  for (int n = 1; n <= SHIPPED_LEVELS; ++n) {
    const LevelLoad load = LevelLoader::Load(LEVELS_DIR, n);
    ASSERT_TRUE(load) << "level " << n << ": " << load.error;
    EXPECT_EQ(load.attacks->name, LevelLoader::LevelName(n));
    EXPECT_FALSE(load.attacks->attacks.empty()) << "level " << n << " has no waves";
  }
}

TEST(StarterLevelsTest, EveryPathFitsThePlayFieldWithItsGroovesApartAndClearOfTheCannon) {
  const std::vector<int> files = testlevels::LevelNumbers(LEVELS_DIR);
  ASSERT_GE(files.size(), static_cast<std::size_t>(SHIPPED_LEVELS));
  for (const int n : files) {
    const Attacks level = Load(n);
    ASSERT_FALSE(level.pathNodes.empty()) << n;
    EXPECT_TRUE(OnScreen(level.cannonPosition)) << "level " << n;
    std::vector<std::vector<glm::vec3>> paths;
    for (const auto& nodes : level.pathNodes) paths.push_back(Paths::Smooth(nodes));
    for (std::size_t k = 0; k < paths.size(); ++k) {
      const auto& p = paths[k];
      const auto s = Arc(p);
      EXPECT_TRUE(OnScreen(p.back())) << "level " << n << " path " << k << ": the hole is off screen";
      float visible = 0, unseenAtEntry = 0;
      for (std::size_t i = 1; i < p.size(); ++i)
        if (OnScreen(p[i])) visible += s[i] - s[i - 1];
      for (std::size_t i = 1; i < p.size() && !OnScreen(p[i]); ++i) unseenAtEntry = s[i];
      // The entry rush of a new wave happens mostly out of sight.
      EXPECT_NEAR(unseenAtEntry, 6.0f, 1.5f) << "level " << n << " path " << k;
      // A boss takes the top of the field, so its level's path is shorter.
      const float least = paths.size() == 2 || !level.sceneObjects.empty() ? 9.0f : 13.0f;
      EXPECT_GE(visible, least) << "level " << n << " path " << k;
      for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_GE(glm::length(p[i] - level.cannonPosition), CANNON_CLEARANCE) << "level " << n << " path " << k;
        for (std::size_t j = i + 1; j < p.size(); ++j) {
          if (s[j] - s[i] > 3 * Sphere::SPACING && OnScreen(p[i])) {
            ASSERT_GE(glm::length(p[i] - p[j]), GROOVE) << "level " << n << " path " << k << " at " << i << ", " << j;
          }
        }
      }
    }
    if (paths.size() == 2) {
      // The play scene shows one hole, at the end of the last path: both must end there.
      EXPECT_LT(glm::length(level.pathNodes[0].back() - level.pathNodes[1].back()), 0.01f) << "level " << n;
      // Apart, except where both run into the shared hole.
      for (std::size_t i = 0; i + 8 < paths[0].size(); ++i)
        for (std::size_t j = 0; j + 8 < paths[1].size(); ++j)
          ASSERT_GE(glm::length(paths[0][i] - paths[1][j]), GROOVE) << "level " << n;
    }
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
      EXPECT_GT(n, LEVELS / 2) << "two paths come later in the set";
    }
    for (const Attack& wave : level.attacks) {
      hidden |= wave.numHidden > 0;
      black |= wave.numBlack > 0;
      ghost |= wave.numGhost > 0;
      stone |= wave.numStone > 0;
      for (const std::string& token : WaveTokens::Split(wave.listBalls)) {
        const WaveToken t = WaveTokens::Read(token);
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
        iceLayers.insert(t.iceLayers);
        if (!t.kind) continue;
        kinds.insert(*t.kind);
        if (*t.kind <= SphereKind::Sphere6) {
          EXPECT_LT(static_cast<int>(*t.kind), level.colorball) << "level " << n << ": token " << token << " is a colour not in play";
        }
      }
    }
  }
  for (const SphereKind kind : {SphereKind::Hidden, SphereKind::Black, SphereKind::Ghost, SphereKind::BombTime, SphereKind::Stone})
    EXPECT_TRUE(kinds.count(kind)) << "no level brings kind " << static_cast<int>(kind);
  for (int layers = 1; layers <= 4; ++layers) EXPECT_TRUE(iceLayers.count(layers)) << layers << " layers of ice";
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
