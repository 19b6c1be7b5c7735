// The path shape check on small level files, each with one fault it must name, on shapes
// that play, on every shipped level, against the real play scene's field and camera, and on
// random node lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <regex>
#include <string>
#include <vector>

#include "chain/LevelLoader.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/level/LevelShapeCheck.h"
#include "play/level/PackLayout.h"
#include "play/level/SafeField.h"
#include "tests/play/PlayFixture.h"
#include "tests/support/LevelNumbers.h"

namespace playtest {
namespace {

// The macro has to be a string literal set by the build, as the compiler joins it to the literal
// beside it.
constexpr char SHIPPED_DIR[] = CHAINBURST_SOURCE_DIR "/assets/levels";

// Wraps node lists in a complete level and sends it through the real loader, so shapes are checked
// in the form the loader gives them. A parse error fails the test but still returns an empty
// Attacks, so the caller runs on.
Attacks LevelOf(const std::string& paths, const std::string& cannon, const std::string& shooter = "Rotate") {
  std::size_t count = 0;
  // Each node list opens with one "[[", so counting those gives the number of paths: "[[0, 2], [0,
  // -2]], [[1, 2], [1, 0]]" has 2. The search goes on from at + 2, past the pair just found.
  for (std::size_t at = paths.find("[["); at != std::string::npos; at = paths.find("[[", at + 2)) ++count;
  const LevelLoad load = LevelLoader::Parse(R"({"paths": [)" + paths + R"(], "numPaths": )" + std::to_string(count) +
                                                R"(, "cannonPosition": )" + cannon + R"(, "shooterType": ")" + shooter +
                                                R"(", "attacks": [{"listBalls": "1 2 3"}]})",
                                            "shape.json");
  EXPECT_TRUE(load) << load.error;
  return load ? *load.attacks : Attacks{};
}

// The node list of a polyline through `corners`, a node every 0.6 units or less along each
// leg, as the shipped levels space theirs (the curve runs wide of far-apart nodes).
std::string Nodes(const std::vector<glm::vec2>& corners) {
  std::string out = "[";
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Rounded up, so no gap exceeds 0.6: a leg of 1.1 gets 2 steps of 0.55, and one of 9.2 gets 16
    // of 0.575. The minimum of 1 keeps the division by steps defined when two corners coincide.
    const int steps =
        i == 0 ? 1 : std::max(1, static_cast<int>(std::ceil(glm::length(corners[i] - corners[i - 1]) / 0.6f)));
    // The first corner is a single node of its own. Every later leg starts at k = 1, because its
    // starting corner was already written as the end of the leg before.
    for (int k = i == 0 ? 0 : 1; k <= (i == 0 ? 0 : steps); ++k) {
      const glm::vec2 p =
          i == 0 ? corners[0] : corners[i - 1] + (corners[i] - corners[i - 1]) * (static_cast<float>(k) / steps);
      // Before the first node `out` holds only the opening bracket, so its size tells whether a
      // comma is due.
      out += (out.size() > 1 ? ", [" : "[") + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    }
  }
  return out + "]";
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

using Corners = std::vector<glm::vec2>;

std::string PathsOf(const std::vector<Corners>& paths) {
  std::string out;
  for (const Corners& corners : paths) out += (out.empty() ? "" : ", ") + Nodes(corners);
  return out;
}

// `cannon` is a JSON array and `shooter` a shooter type's name, both pasted into the level text by
// LevelOf.
struct ShapeCase {
  const char* what;
  std::vector<Corners> paths;
  const char* cannon;
  const char* shooter;
  const char* expected;  // a fault saying this; none for a shape that plays
};

// A row in from the left, a U-turn and a row back towards the hole.
const Corners ROWS = {{-8, 1.5f}, {1.2f, 1.5f}, {1.2f, 0.4f}, {-0.5f, 0.4f}};

// The expected texts are fragments, some cut off in mid-number such as "at (2.", so that the table
// does not hang on the exact decimals of a place on the curve.
TEST(LevelShapeCheckTest, EachBadShapeIsNamedAndTheShapesThatPlayPass) {
  const ShapeCase cases[] = {
      {"rows in from off screen at the left", {ROWS}, "[0, -1.5]", "Rotate", nullptr},
      {"rows in from the right, the cannon sliding below",
       {{{8, 0.5f}, {-1.2f, 0.5f}, {-1.2f, 1.6f}, {0.5f, 1.6f}}},
       "[0, -2.15]",
       "Up",
       nullptr},
      {"two mirrored paths meeting head-on at one hole",
       {{{-8, 1.5f}, {-0.9f, 1.5f}, {-0.9f, 0.3f}, {0, 0.3f}}, {{8, 1.5f}, {0.9f, 1.5f}, {0.9f, 0.3f}, {0, 0.3f}}},
       "[0, -1.5]",
       "Rotate",
       nullptr},
      {"a square spiral too tight for the spacing",
       {{{-8, 1}, {0.6f, 1}, {0.6f, 0.4f}, {0, 0.4f}, {0, 0.8f}, {0.4f, 0.8f}, {0.4f, 0.6f}, {0.2f, 0.6f}}},
       "[0, -1.5]",
       "Rotate",
       "bends too tightly at"},
      {"a path out of the right side and back",
       {{{-8, 1.5f}, {1.2f, 1.5f}, {2.6f, 0.5f}, {1.2f, -0.5f}, {-0.5f, -0.5f}}},
       "[0, -2]",
       "Rotate",
       "path 0 leaves the play field at (2."},
      {"a row back 0.3 under the row it came along",
       {{{-8, 1.5f}, {1.2f, 1.5f}, {1.2f, 1.2f}, {-0.5f, 1.2f}}},
       "[0, -1.5]",
       "Rotate",
       "path 0 runs within 0."},
      {"two paths along one another",
       {{{-8, 1}, {1.2f, 1}, {1.2f, 0}, {0, 0}}, {{8, 1.25f}, {-1.2f, 1.25f}, {-1.2f, 0}, {0, 0}}},
       "[0, -1.5]",
       "Rotate",
       "paths 0 and 1 run within"},
      {"a row over the turning cannon",
       {{{-8, -0.5f}, {1.2f, -0.5f}, {1.2f, 0.8f}, {-0.5f, 0.8f}}},
       "[0, -1]",
       "Rotate",
       "of the cannon at"},
      {"a row through the sliding cannon's band",
       {{{-8, -1.5f}, {1.2f, -1.5f}, {1.2f, 0.8f}, {-0.5f, 0.8f}}},
       "[0, -2.15]",
       "Up",
       "runs through the sliding cannon's band"},
      {"the same row over a cannon sliding higher up",
       {{{-8, -1.5f}, {1.2f, -1.5f}, {1.2f, 0.8f}, {-0.5f, 0.8f}}},
       "[0, -1.2]",
       "Down",
       "runs through the sliding cannon's band"},
      {"a column down through the header",
       {{{-1, 9}, {-1, 0.5f}, {0.8f, 0.5f}}},
       "[0, -1.5]",
       "Rotate",
       "path 0 shows outside the play field at ("},
      {"a row in under the footer",
       {{{-8, -2.6f}, {1.2f, -2.6f}, {1.2f, 0.5f}, {-0.5f, 0.5f}}},
       "[-0.5, 1.5]",
       "Rotate",
       "on its way in"},
      {"a chain appearing in the middle of the field",
       {{{-1.2f, 1.5f}, {1.2f, 1.5f}, {1.2f, 0.4f}, {-0.5f, 0.4f}}},
       "[0, -1.5]",
       "Rotate",
       "path 0 starts on screen at ("},
      {"a hole beside the header",
       {{{-8, 1.5f}, {1.2f, 1.5f}, {1.2f, 2.4f}}},
       "[0, -1.5]",
       "Rotate",
       "the hole of path 0"},
      {"two paths with a hole each",
       {{{-8, 1.5f}, {0, 1.5f}}, {{8, -0.5f}, {0, -0.5f}}},
       "[0, -2]",
       "Rotate",
       nullptr},
      {"two holes whose rims overlap",
       {{{-8, 1.5f}, {0, 1.5f}}, {{8, 0.8f}, {0.2f, 0.8f}}},
       "[0, -2]",
       "Rotate",
       "their rims need"},
      {"a path rolling past the other's hole",
       {{{-8, 1.5f}, {0, 1.5f}}, {{8, 0.9f}, {-1.2f, 0.9f}, {-1.2f, -0.5f}, {0.5f, -0.5f}}},
       "[0, -2]",
       "Rotate",
       "path 1 rolls over the hole of path 0 at ("},
      {"a path that stays off screen", {{{-8, 1}, {-5, 1}}}, "[0, -1.5]", "Rotate", "never comes into the play field"},
  };
  for (const ShapeCase& c : cases) {
    const std::vector<std::string> faults = LevelShapeCheck::Faults(LevelOf(PathsOf(c.paths), c.cannon, c.shooter));
    if (!c.expected) {
      EXPECT_TRUE(faults.empty()) << c.what << ":" << Joined(faults);
      continue;
    }
    // A bad shape may raise other faults as well; the expected one only has to be among them. A
    // shape that plays must raise none.
    const bool named = std::any_of(faults.begin(), faults.end(),
                                   [&](const std::string& f) { return f.find(c.expected) != std::string::npos; });
    EXPECT_TRUE(named) << c.what << ", expected '" << c.expected << "':" << Joined(faults);
  }
}

TEST(LevelShapeCheckTest, AStretchOutsideIsOneFaultAtItsWorstPlace) {
  const std::vector<std::string> faults = LevelShapeCheck::Faults(
      LevelOf(Nodes({{-8, 1.5f}, {1.2f, 1.5f}, {2.6f, 0.5f}, {1.2f, -0.5f}, {-0.5f, -0.5f}}), "[0, -2]"));
  // Fatal on purpose: the result of find_if further down is dereferenced without a test against
  // end().
  ASSERT_EQ(std::count_if(faults.begin(), faults.end(),
                          [](const std::string& f) { return f.find("leaves") != std::string::npos; }),
            1)
      << Joined(faults);
  const std::regex place(R"(at \(([-0-9.]+), ([-0-9.]+)\), a ball reaching ([0-9.]+) out of it)");
  std::smatch m;
  const auto leaves = std::find_if(faults.begin(), faults.end(),
                                   [](const std::string& f) { return f.find("leaves") != std::string::npos; });
  ASSERT_TRUE(std::regex_search(*leaves, m, place)) << *leaves;
  // The curve's farthest point right, between the rows at 1.5 and -0.5.
  EXPECT_GT(std::stof(m[1]), 2.4f);
  EXPECT_NEAR(std::stof(m[2]), 0.5f, 0.3f);
  // The ball's rim lies one radius beyond its centre, so the reach is x + RADIUS less the field's
  // half-width. Both figures are read back from the message's text, hence the tolerance.
  EXPECT_NEAR(std::stof(m[3]), std::stof(m[1]) + Sphere::RADIUS - SafeField::DESIGN_HALF_WIDTH, 0.011f);
}

TEST(LevelShapeCheckTest, TheBendLimitLiesBetweenTheShippedHairpinAndATighterOne) {
  // The same hairpin with its lanes closer and closer: it plays at the rows' spacing and
  // bends too tightly once the turn gets much sharper than a right angle per ball.
  const auto hairpin = [](float apart) {
    // `apart` is the distance between the lanes: 0.65 puts the second row at y = 0.85 and 0.3 puts
    // it at 1.2, with the turn at x = 1 in both.
    return LevelShapeCheck::Faults(
        LevelOf(Nodes({{-8, 1.5f}, {1.0f, 1.5f}, {1.0f, 1.5f - apart}, {-0.8f, 1.5f - apart}}), "[0, -1.5]"));
  };
  // Looks for this one fault only, as lanes so close together may break other rules too.
  const auto bends = [](const std::vector<std::string>& faults) {
    return std::any_of(faults.begin(), faults.end(),
                       [](const std::string& f) { return f.find("bends too tightly") != std::string::npos; });
  };
  EXPECT_FALSE(bends(hairpin(0.65f))) << Joined(hairpin(0.65f));
  EXPECT_TRUE(bends(hairpin(0.3f))) << Joined(hairpin(0.3f));
}

TEST(LevelShapeCheckTest, EveryShippedLevelPasses) {
  const std::vector<int> levels = testlevels::LevelNumbers(SHIPPED_DIR);
  // Without this floor an empty folder would pass with nothing checked.
  ASSERT_GE(levels.size(), 30u);
  for (const int n : levels) {
    const LevelLoad load = LevelLoader::Load(SHIPPED_DIR, n);
    ASSERT_TRUE(load) << load.error;
    const std::vector<std::string> faults = LevelShapeCheck::Faults(*load.attacks);
    EXPECT_TRUE(faults.empty()) << "level " << n << ":" << Joined(faults);
  }
}

// The check's field and screens are the game's: the real play scene's field holds the
// check's at every shape, and the camera shows what the check takes it to show.
class LevelShapeCheckSceneTest : public PlayTest {
 protected:
  void TearDown() override {
    // The test ends with the global screen at 1080x2400, so a usual portrait size is set again
    // before the base class tears down.
    engine::Screen::SetSize({720, 1280});
    PlayTest::TearDown();
  }
};

TEST_F(LevelShapeCheckSceneTest, ItsFieldLiesInThePlaySceneFieldAndItsScreensAreTheCamerasViews) {
  // Aspects of 1.333, 1.778, 1.778 and 2.222. The middle two differ in pixels alone and must both
  // match the same ScreenHalfSize, which is given only the aspect.
  const glm::ivec2 sizes[] = {{1536, 2048}, {720, 1280}, {540, 960}, {1080, 2400}};
  const engine::Rect field = LevelShapeCheck::FIELD;
  for (const glm::ivec2 size : sizes) {
    engine::Screen::SetSize(size);
    engine::Scene scene("ShapeCheck");
    PlaySetup setup;
    setup.level = 1;
    setup.levelsDir = SHIPPED_DIR;
    setup.colliders = false;
    BuildPlayScene(scene, setup);
    scene.Step();
    scene.Step();
    const engine::Rect real = SafeField::World(scene);
    const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y);
    // One-sided on purpose: the real field may reach further than the check's, but not less far,
    // or a path the check accepts could leave the field in play. The 1e-3 absorbs float rounding.
    EXPECT_LE(real.x, field.x + 1e-3f) << where;
    EXPECT_LE(real.y, field.y + 1e-3f) << where;
    EXPECT_GE(real.x + real.width, field.x + field.width - 1e-3f) << where;
    EXPECT_GE(real.y + real.height, field.y + field.height - 1e-3f) << where;
    const engine::Rect view = engine::Camera::Main(scene)->VisibleWorld(size);
    const glm::vec2 half = LevelShapeCheck::ScreenHalfSize(static_cast<float>(size.y) / static_cast<float>(size.x));
    EXPECT_NEAR(view.width / 2, half.x, 1e-3f) << where;
    EXPECT_NEAR(view.height / 2, half.y, 1e-3f) << where;
  }
  // The extremes agree with the camera's own rules: 3.2 / (2048 / 1536) = 2.4 for the half-width
  // on the squarest screen, and 1.8 * (2400 / 1080) = 4.0 for the half-height on the tallest.
  EXPECT_NEAR(LevelShapeCheck::ScreenHalfSize(LevelShapeCheck::LOWEST_ASPECT).x, 2.4f, 1e-4f);
  EXPECT_NEAR(LevelShapeCheck::ScreenHalfSize(LevelShapeCheck::HIGHEST_ASPECT).y, 4.0f, 1e-4f);
}

// Random node lists, from a few nodes near the field to long wild ones: the check and the
// shipped layout's check name every fault in one line about a path, a hole or the cannon,
// and say the same twice.
TEST(LevelShapeCheckTest, RandomPathsGetOneLineFaultsAndTheSameAnswerTwice) {
  // The fixed seed gives the same 200 levels on each run, so a failure can be repeated.
  engine::Random::Seed(5);
  // Pins the opening words and keeps the rest to one line. Only the numbers 0 and 1 are allowed,
  // since a level here has at most two paths.
  const std::regex line(R"(^(path [01] |paths 0 and 1 |the hole of path [01] )[^\n]+$)");
  const std::regex layoutLine(R"(^(path [01]: |paths 0 and 1: |the cannon \()[^\n]+$)");
  for (int round = 0; round < 200; ++round) {
    Attacks level;
    level.shooterType = static_cast<ShooterType>(engine::Random::Range(0, 3));
    level.cannonPosition = {engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-3.0f, 3.0f), 0};
    // The upper bound is left out for whole numbers, so this gives 1 or 2 paths.
    const int paths = engine::Random::Range(1, 3);
    for (int k = 0; k < paths; ++k) {
      // Every tenth round may have up to 299 nodes, the others at most 11. Every seventh scatters
      // them as far as 100 units out instead of 4, well off any screen.
      const int nodes = engine::Random::Range(2, round % 10 == 0 ? 300 : 12);
      const float spread = round % 7 == 0 ? 100.0f : 4.0f;
      std::vector<glm::vec3> list;
      // After the first node, about one in eight repeats the node before it, which makes a leg of
      // zero length that has no direction. The test for i > 0 comes first because back() on an
      // empty vector is undefined.
      for (int i = 0; i < nodes; ++i)
        list.push_back(
            i > 0 && engine::Random::Range(0, 8) == 0
                ? list.back()
                : glm::vec3(engine::Random::Range(-spread, spread), engine::Random::Range(-spread, spread), 0));
      if (round % 5 == 0) list.push_back(list.front());  // a closed loop
      level.pathNodes.push_back(list);
    }
    const std::vector<std::string> faults = LevelShapeCheck::Faults(level);
    for (const std::string& fault : faults) EXPECT_TRUE(std::regex_match(fault, line)) << fault;
    // The same level is asked about again: nothing left over from the first call may change the
    // answer. A level with no faults is fine here, as only wording and repeatability are tested.
    EXPECT_EQ(LevelShapeCheck::Faults(level), faults);
    const std::vector<std::string> layout = PackLayout::Faults(level);
    for (const std::string& fault : layout) EXPECT_TRUE(std::regex_match(fault, layoutLine)) << fault;
    EXPECT_EQ(PackLayout::Faults(level), layout);
  }
}

}  // namespace
}  // namespace playtest
