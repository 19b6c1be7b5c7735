// The drop rule's limits, the forced item near the hole, and the level's item tables.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "play/items/ItemDrop.h"
#include "play/items/ItemTable.h"

namespace {

// Feeds ItemDrop::Decide made-up explosions and checks both the drop it returns and the state it
// keeps. numItems and lastItemTime carry over from call to call, so the order and times of the
// calls within a test matter, and a test that needs a clean count makes a new ItemDrop. The last
// test reads the item tables that the drop's index points into.
constexpr float HALF_W = 1.8f, HALF_H = 3.2f;

std::vector<glm::vec3> Balls(int n, glm::vec3 at = {0.2f, 0.5f, 0}) { return std::vector<glm::vec3>(static_cast<std::size_t>(n), at); }

// Takes chance out of the decision, so a refusal can only come from one of the other limits.
ItemConfig Always() {
  ItemConfig c;
  c.randomCoef = 100;  // every draw passes
  return c;
}

TEST(ItemDropTest, ExactlyMinExplodeBallsCanDropAndOneFewerNever) {
  engine::Random::Seed(3);
  ItemDrop few, enough;
  EXPECT_FALSE(few.Decide(Always(), Balls(3), 20, 30.0f, 1, HALF_W, HALF_H));
  EXPECT_EQ(few.numItems, 0);
  const auto drop = enough.Decide(Always(), Balls(4), 20, 30.0f, 1, HALF_W, HALF_H);
  ASSERT_TRUE(drop);
  EXPECT_FLOAT_EQ(drop->position.z, -ItemDrop::DEPTH) << "nearer the camera than the balls";
  EXPECT_EQ(enough.numItems, 1);
  EXPECT_DOUBLE_EQ(enough.lastItemTime, 20);
}

TEST(ItemDropTest, AfterMaxItemsDecisionsPlacedOrNotNothingMoreDrops) {
  engine::Random::Seed(3);
  ItemConfig c = Always();
  // Without a gap the decisions below may come one second apart.
  c.gapTime = 0;
  ItemDrop drop;
  // Two decisions far outside the field use up places without an item.
  EXPECT_FALSE(drop.Decide(c, Balls(4, {9, 0, 0}), 1, 30.0f, 1, HALF_W, HALF_H));
  EXPECT_FALSE(drop.Decide(c, Balls(4, {0, 9, 0}), 2, 30.0f, 1, HALF_W, HALF_H));
  // The two misses above count as well, so these three bring numItems to 5 and the five calls
  // after them are refused.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(drop.Decide(c, Balls(4), 3 + i, 30.0f, 1, HALF_W, HALF_H)) << i;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(drop.Decide(c, Balls(6), 10 + i, 30.0f, 1, HALF_W, HALF_H));
  EXPECT_EQ(drop.numItems, 5);
}

TEST(ItemDropTest, TwoExplosionsFiveSecondsApartDropAtMostOneItem) {
  engine::Random::Seed(3);
  ItemDrop drop;
  EXPECT_TRUE(drop.Decide(Always(), Balls(5), 12, 30.0f, 1, HALF_W, HALF_H));
  // Only 5 s have passed since the drop at 12, which is too soon even though every draw passes.
  EXPECT_FALSE(drop.Decide(Always(), Balls(5), 17, 30.0f, 1, HALF_W, HALF_H));
  EXPECT_TRUE(drop.Decide(Always(), Balls(5), 23, 30.0f, 1, HALF_W, HALF_H)) << "11 s after the first";
}

TEST(ItemDropTest, NoBallsOnTheChainMeansNoDecision) {
  ItemDrop drop;
  // An empty front distance stands for a chain without balls. The refusal leaves lastItemTime at 0
  // instead of recording 20, so it delays no later drop.
  EXPECT_FALSE(drop.Decide(Always(), Balls(5), 20, std::nullopt, 1, HALF_W, HALF_H));
  EXPECT_EQ(drop.numItems, 0);
  EXPECT_DOUBLE_EQ(drop.lastItemTime, 0);
}

struct NearHoleCase {
  const char* name;
  int paths;
  // The limit for forcing depends on the number of paths: 9.5 forces the item on one path but not
  // on two.
  float front;
  bool forced;
};

class NearHoleTest : public ::testing::TestWithParam<NearHoleCase> {};

TEST_P(NearHoleTest, AChainNearTheHoleAlwaysGetsTheForcedItemWithoutTheBoosterSound) {
  const NearHoleCase& c = GetParam();
  ItemConfig config = Always();
  config.gapTime = 0;
  // All 300 calls must drop, so the gap and the item limit are both moved out of the way.
  config.maxItems = 1000;
  ItemDrop drop;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const auto d = drop.Decide(config, Balls(4), i, c.front, c.paths, HALF_W, HALF_H);
    ASSERT_TRUE(d);
    // Index 3 can also come up in an ordinary draw, so the sound, not the index, tells a forced
    // item from a drawn one.
    EXPECT_EQ(d->boosterSound, !c.forced);
    seen.insert(d->item);
  }
  if (c.forced)
    EXPECT_EQ(seen, std::set<int>{ItemTable::NEAR_HOLE});
  else
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(Cases, NearHoleTest,
                         ::testing::Values(NearHoleCase{"OnePathAt9_5", 1, 9.5f, true},
                                           NearHoleCase{"OnePathAt10", 1, 10, false},
                                           NearHoleCase{"TwoPathsAt4_9", 2, 4.9f, true},
                                           NearHoleCase{"TwoPathsAt9_5", 2, 9.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemDropTest, TheDefaultChanceIsThirtyOneInAHundredAndTheForcedItemIsRareInTheDraw) {
  engine::Random::Seed(5);
  ItemConfig config;
  config.gapTime = 0;
  config.maxItems = 100000;
  ItemDrop drop;
  int drops = 0, third = 0;
  constexpr int TRIES = 4000;
  for (int i = 0; i < TRIES; ++i)
    if (const auto d = drop.Decide(config, Balls(4), i, 30.0f, 1, HALF_W, HALF_H)) {
      ++drops;
      // At 0.31, about 1240 of the 4000 tries drop. A share of 5 in 425 makes some 15 of them
      // index 3, well under the limit of 1240 / 30 = 41.
      third += d->item == 3 ? 1 : 0;
    }
  EXPECT_NEAR(static_cast<double>(drops) / TRIES, 0.31, 0.03);
  EXPECT_LT(third, drops / 30) << "5 in 425 on one path";
}

TEST(ItemTableTest, IndexThreeIsAlwaysTheBackwardItemAndEveryKindTurnsUpWithinTwoLevels) {
  std::set<ItemKind> kinds;
  for (int level = 1; level <= 30; ++level) {
    const auto table = ItemTable::ForLevel(level);
    EXPECT_EQ(table[ItemTable::NEAR_HOLE], ItemKind::Backward) << level;
    std::set<ItemKind> distinct(table.begin(), table.end());
    EXPECT_EQ(distinct.size(), table.size()) << "no kind twice in level " << level;
    // Only levels 1 and 2 add to the set, so the nine kinds must all be found in those two tables.
    if (level <= 2) kinds.insert(table.begin(), table.end());
  }
  EXPECT_EQ(kinds.size(), 9u);
}

}  // namespace
