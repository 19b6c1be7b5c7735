// The layout the shipped levels keep: every shipped level passes, and each rule is caught on
// a shipped level changed in one way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/LevelLoader.h"
#include "play/level/PackLayout.h"
#include "tests/support/LevelNumbers.h"

namespace {

constexpr char LEVELS_DIR[] = CHAINBURST_SOURCE_DIR "/assets/levels";

// Each fault goes on a line of its own; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

TEST(PackLayoutTest, EveryShippedLevelKeepsTheLayout) {
  const std::vector<int> levels = testlevels::LevelNumbers(LEVELS_DIR);
  // Without a lower bound, a wrong or empty folder would pass with nothing checked.
  ASSERT_GE(levels.size(), 200u);
  for (const int n : levels) {
    const LevelLoad load = LevelLoader::Load(LEVELS_DIR, n);
    // Stops the test at a level that does not load, because load.attacks is dereferenced next.
    // Layout faults only use EXPECT, so one run reports them for all levels.
    ASSERT_TRUE(load) << load.error;
    const std::vector<std::string> faults = PackLayout::Faults(*load.attacks);
    EXPECT_TRUE(faults.empty()) << "level " << n << ":" << Joined(faults);
  }
}

TEST(PackLayoutTest, EachRuleIsCaughtAndNamed) {
  const LevelLoad load = LevelLoader::Load(LEVELS_DIR, 1);
  ASSERT_TRUE(load) << load.error;
  const Attacks good = *load.attacks;
  // The unchanged level must have no faults, or a fault found below might not come from the
  // change.
  ASSERT_EQ(PackLayout::Faults(good), std::vector<std::string>{});
  const std::vector<glm::vec3>& nodes = good.pathNodes[0];
  // Counts the leading nodes that lie off screen to either side, which gives the index of the
  // first node in view.
  std::size_t firstShown = 0;
  while (firstShown < nodes.size() && std::abs(nodes[firstShown].x) > PackLayout::HALF_WIDTH) ++firstShown;
  std::vector<glm::vec3> row;  // in from the left along y = 1, ending at x = 1
  for (int x = -16; x <= 2; ++x) row.push_back({x / 2.0f, 1.0f, 0});

  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; what they need is passed in.
    void (*change)(Attacks&, const std::vector<glm::vec3>& row, std::size_t firstShown);
    const char* message;
  };
  // For the short path, the row is in view from the left edge at -1.8 to its end at 1, which gives
  // the 2.8 units in the message.
  const Case cases[] = {
      {"hole off screen", [](Attacks& l, auto&, std::size_t) { l.pathNodes[0].push_back({2.4f, 1.0f, 0}); }, "the hole (2.4"},
      {"no lead-in",
       [](Attacks& l, auto&, std::size_t shown) { l.pathNodes[0].erase(l.pathNodes[0].begin(), l.pathNodes[0].begin() + shown); },
       "out of sight before it comes on screen"},
      {"short", [](Attacks& l, auto& r, std::size_t) { l.pathNodes[0] = r; }, "shows 2.8 units; this level needs 13"},
      {"cannon on the path", [](Attacks& l, auto&, std::size_t) { l.cannonPosition = l.pathNodes[0].back(); }, "from the cannon"},
      {"cannon off screen", [](Attacks& l, auto&, std::size_t) { l.cannonPosition = {0, -3.5f, 0}; }, "the cannon (0.00, -3.50) is off screen"},
      {"lanes together",
       [](Attacks& l, auto& r, std::size_t) {
         l.pathNodes[0] = r;
         // Turns back half a unit below the row, from x = 1 to x = -1.5.
         for (int x = 2; x >= -3; --x) l.pathNodes[0].push_back({x / 2.0f, 0.5f, 0});
       },
       "less than a groove"},
      {"two paths crossing",
       [](Attacks& l, auto&, std::size_t) {
         // Raised together with the added path, so that the count matches the nodes.
         l.numPaths = 2;
         l.pathNodes.push_back({{7.8f, 0.3f, 0}, {-1.0f, 0.3f, 0}, l.pathNodes[0].back()});
       },
       "paths 0 and 1:"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the changes from adding up.
    Attacks level = good;
    c.change(level, row, firstShown);
    const std::vector<std::string> faults = PackLayout::Faults(level);
    bool named = false;
    // One change may break several rules, so other faults are allowed beside the expected one.
    for (const std::string& f : faults) named |= f.find(c.message) != std::string::npos;
    EXPECT_TRUE(named) << c.name << ":" << Joined(faults);
  }
}

}  // namespace
