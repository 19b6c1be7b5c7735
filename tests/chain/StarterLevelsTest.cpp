#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "chain/LevelLoader.h"
#include "chain/Paths.h"
#include "chain/Sphere.h"
#include "chain/WaveTokens.h"

namespace {

constexpr int LEVELS = 10;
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
  const LevelLoad load = LevelLoader::Load("assets/levels", n);
  EXPECT_TRUE(load) << load.error;
  return load ? *load.attacks : Attacks{};
}

TEST(StarterLevelsTest, EveryPathFitsThePlayFieldWithItsGroovesApartAndClearOfTheCannon) {
  for (int n = 1; n <= LEVELS; ++n) {
    const Attacks level = Load(n);
    ASSERT_FALSE(level.pathNodes.empty()) << n;
    EXPECT_TRUE(OnScreen(level.cannonPosition)) << "level " << n;
    std::vector<std::vector<glm::vec3>> paths;
    for (const auto& nodes : level.pathNodes) paths.push_back(Paths::Smooth(nodes));
    for (std::size_t k = 0; k < paths.size(); ++k) {
      const auto& p = paths[k];
      const auto s = Arc(p);
      EXPECT_TRUE(OnScreen(p.back())) << "level " << n << " path " << k << ": the hole is off screen";
      float visible = 0;
      for (std::size_t i = 1; i < p.size(); ++i)
        if (OnScreen(p[i])) visible += s[i] - s[i - 1];
      EXPECT_GE(visible, paths.size() == 1 ? 13.0f : 9.0f) << "level " << n << " path " << k;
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
      // Apart, except where both run into a shared hole.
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
    EXPECT_GE(level.colorball, first.colorball) << n;
    EXPECT_GE(level.speed, first.speed) << n;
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

}  // namespace
