/*
 * Checks how ball colours are drawn: the limit on equal colours in a row, the weight of a repeat,
 * distinct draws from a pool and the factory's choice of kind. The rules are read from static
 * state in SphereController, so a test first installs a level through UseLevel and then draws. The
 * results are random, so frequencies are compared with a tolerance, while limits must hold
 * exactly.
 */
#include <algorithm>
#include <map>
#include <set>

#include "ChainFixture.h"

namespace chaintest {
namespace {

class ColourRuleTest : public ChainTest {
 protected:
  // Replaces the shared level, so it has to run before the first draw of a test.
  void UseLevel(int colours, int maxSame, int coef) {
    auto level = std::make_shared<Attacks>();
    level->colorball = colours;
    level->maxSameBalls = maxSame;
    level->sameBallCoef = coef;
    SphereController::attacks = level;
  }
  // Lengths of the runs of equal colours in `n` draws.
  static std::vector<int> Runs(int n, std::map<int, int>* seen = nullptr) {
    std::vector<int> runs;
    // No colour has the number -1, so the first draw opens a run and runs.back() is never called
    // on an empty vector. Draws 2, 2, 0 give the lengths 2 and 1.
    int last = -1;
    for (int i = 0; i < n; ++i) {
      const int c = SphereController::GetNormalRandom();
      if (seen) ++(*seen)[c];
      if (c == last)
        ++runs.back();
      else
        runs.push_back(1);
      last = c;
    }
    return runs;
  }
};

TEST_F(ColourRuleTest, NeverMoreThanMaxSameBallsInARowAndRunsReachTheLimit) {
  UseLevel(5, 4, 200);
  std::map<int, int> seen;
  const auto runs = Runs(20000, &seen);
  EXPECT_EQ(*std::max_element(runs.begin(), runs.end()), 4);
  EXPECT_EQ(seen.size(), 5u);
  for (const auto& [colour, count] : seen) {
    EXPECT_GE(colour, 0);
    EXPECT_LT(colour, 5);
  }
  // Weight 200 against four steps of 100: a repeat about a third of the time.
  const double repeats = 1.0 - static_cast<double>(runs.size()) / 20000;
  // The limit lowers the rate a little: at one third per draw, the mean run is 1 + 1/3 + 1/9 +
  // 1/27 = 1.48 balls, which makes about 0.325 repeats, well inside the tolerance.
  EXPECT_NEAR(repeats, 1.0 / 3, 0.03);
}

TEST_F(ColourRuleTest, AColourThatAlwaysRepeatsIsCutAtTheLimit) {
  // The huge coefficient makes a repeat nearly certain, so it is the limit of 3 that ends a run.
  UseLevel(4, 3, 1000000);
  auto runs = Runs(3000);
  runs.pop_back();  // the last run may be cut short by the end of the draw
  for (int run : runs) EXPECT_EQ(run, 3);
}

TEST_F(ColourRuleTest, OneColourGivesOnlyThatColour) {
  // With one colour there is nothing to switch to, so the limit of 4 must give way.
  UseLevel(1, 4, 200);
  std::map<int, int> seen;
  Runs(500, &seen);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen.begin()->first, 0);
}

TEST_F(ColourRuleTest, RandomValuesAreDistinctAndLeaveThePool) {
  std::vector<int> pool = {2, 3, 4, 5, 6};
  const auto drawn = SphereController::GetRandomValues(pool, 3);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(pool.size(), 2u);
  std::set<int> all(drawn.begin(), drawn.end());
  all.insert(pool.begin(), pool.end());
  // Three drawn and two left can only make five different values if none was lost or drawn twice.
  EXPECT_EQ(all, (std::set<int>{2, 3, 4, 5, 6}));
  // Asking for more than the pool holds yields what is there and empties it.
  EXPECT_EQ(SphereController::GetRandomValues(pool, 5).size(), 2u);
  EXPECT_TRUE(SphereController::GetRandomValues(pool, 1).empty());
}

TEST_F(ColourRuleTest, TheFactoryOffersOnlyColoursOnTheBoard) {
  UseLevel(5, 4, 200);
  // The counts differ on purpose: a draw weighted by them would give Sphere2 about 350 times in
  // 400 instead of 200.
  SphereController::currentTypes = {{SphereKind::Sphere2, 7}, {SphereKind::Sphere5, 1}};
  std::map<SphereKind, int> made;
  for (int i = 0; i < 400; ++i) {
    Sphere* s = SphereController::Spawn(*scene, std::nullopt);
    ASSERT_TRUE(s);
    ++made[s->type];
  }
  EXPECT_EQ(made.size(), 2u);
  // Each listed colour is equally likely whatever its count.
  EXPECT_NEAR(made[SphereKind::Sphere2], 200, 40);
  // The tally keeps the two kinds made so far, so three more have to turn up.
  SphereController::currentTypes.clear();
  for (int i = 0; i < 100; ++i) ++made[SphereController::Spawn(*scene, std::nullopt)->type];
  EXPECT_EQ(made.size(), 5u) << "an empty board draws from every colour in play";
}

}  // namespace
}  // namespace chaintest
