// The score bar: its width follows the score's share of the level's maximum, and the stars
// of the targets it reaches light up for good.
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

class CProgressTest : public LevelDialogsTest {
 protected:
  CProgress& Bar() { return *built.progress; }
  float Width() { return Bar().rectransform->Size().x; }
  // Counts the stars actually switched on, apart from GetReachedTarget, so that the tests notice
  // if the picture and the stored number disagree.
  int LitStars() {
    int lit = 0;
    for (const auto& star : Bar().stars) lit += star->ActiveSelf() ? 1 : 0;
    return lit;
  }
};

// The scores sit at the edges of the default targets: 600 of 2000 is 0.3 and lights the first star
// while 599 does not, and 1800 is 0.9 and lights the third.
TEST_F(CProgressTest, StarsForScoresOfALevelOf2000) {
  struct Case {
    float score;
    int stars;
  };
  for (const Case c :
       {Case{0, 0}, Case{599, 0}, Case{600, 1}, Case{1300, 2}, Case{1799, 2}, Case{1800, 3}, Case{2600, 3}}) {
    SCOPED_TRACE(c.score);
    Bar().maxProgress = 2000;
    // Setting the targets puts out the stars of the pass before, so each count comes from its own
    // score.
    Bar().SetTargets(CProgress::DEFAULT_TARGETS);
    Bar().SetCurrent(c.score);
    EXPECT_EQ(Bar().GetReachedTarget(), c.stars);
    EXPECT_EQ(LitStars(), c.stars);
  }
}

// 500 of 2000 fills a quarter; shares above one and below zero are held at the full and the empty
// bar.
TEST_F(CProgressTest, TheBarShowsTheScoresShareAndStaysFullAboveTheMaximum) {
  const float full = Bar().maxWidth;
  ASSERT_GT(full, 100);
  Bar().maxProgress = 2000;
  Bar().SetCurrent(500);
  EXPECT_NEAR(Width(), full / 4, 1e-3);
  Bar().SetCurrent(2600);
  EXPECT_NEAR(Width(), full, 1e-3);
  Bar().SetCurrent(-50);
  EXPECT_NEAR(Width(), 0, 1e-3);
}

TEST_F(CProgressTest, AReachedTargetIsNeverLost) {
  Bar().maxProgress = 2000;
  Bar().SetCurrent(1300);
  // A boss bonus taken back, for instance.
  Bar().SetCurrent(100);
  EXPECT_EQ(Bar().GetReachedTarget(), 2);
  EXPECT_EQ(LitStars(), 2);
}

// No share can be worked out of a maximum of zero, so the bar keeps the width it had.
TEST_F(CProgressTest, AMaximumOfZeroDrawsNothingAndReachesNothing) {
  Bar().maxProgress = 0;
  const float before = Width();
  Bar().SetCurrent(500);
  EXPECT_EQ(Width(), before);
  EXPECT_EQ(Bar().GetReachedTarget(), 0);
}

TEST_F(CProgressTest, TheStarsSitAlongTheBarAtTheirTargets) {
  Bar().SetTargets({0.2f, 0.5f, 0.8f});
  const float left = Bar().rectransform->AnchoredPosition().x;
  const float full = Bar().maxWidth;
  const float shares[] = {0.2f, 0.5f, 0.8f};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(Bar().starSlots[i]->AnchoredPosition().x, left + shares[i] * full, 1e-3) << i;
  Bar().maxProgress = 1000;
  Bar().SetCurrent(500);
  // 500 of 1000 is exactly the second target, and meeting a target counts as reaching it.
  EXPECT_EQ(Bar().GetReachedTarget(), 2);
}

TEST_F(CProgressTest, NewTargetsStartUnreached) {
  Bar().maxProgress = 1000;
  Bar().SetCurrent(1000);
  ASSERT_EQ(Bar().GetReachedTarget(), 3);
  // The score goes back to zero first, so that the old full bar can't reach the new targets; 600
  // of 1000 then passes 0.5 but not 0.95.
  Bar().SetCurrent(0);
  Bar().SetTargets({0.5f, 0.95f, 1.0f});
  Bar().SetCurrent(600);
  EXPECT_EQ(Bar().GetReachedTarget(), 1);
  EXPECT_EQ(LitStars(), 1);
}

}  // namespace
}  // namespace leveltest
