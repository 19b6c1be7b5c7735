// The freeze-time bar: it shows the share of the freeze that is left, and hides when
// nothing is frozen.
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

// The fill is read through the static TimerNo::timeBar and the frame through the built dialogs, so
// both helpers need SetUp to have built the scene.
class TimerNoTest : public LevelDialogsTest {
 protected:
  engine::UiImage& Bar() { return *TimerNo::timeBar; }
  bool FrameShown() { return built.freezeBar->back->ActiveSelf(); }
};

TEST_F(TimerNoTest, FillsWithTheShareOfTheFreezeLeft) {
  // The static must point at the bar of this test's scene, or Bar() would read another one.
  ASSERT_EQ(TimerNo::timeBar.Get(), built.freezeBar->GetComponent<engine::UiImage>());
  struct Case {
    float time, total, fill;
  };
  // The fill is time over total: 2 of 8 gives 0.25.
  for (const Case c : {Case{5, 5, 1}, Case{2, 8, 0.25f}, Case{0.1f, 4, 0.025f}}) {
    level.freeze = LevelDialogsOutlet::FreezeClock{c.time, c.total};
    Step();
    EXPECT_NEAR(Bar().fillAmount, c.fill, 1e-5) << c.time;
    EXPECT_EQ(TimerNo::hearth, c.time);
    EXPECT_EQ(built.freezeBar->maxHearth, c.total);
    EXPECT_TRUE(Bar().visible);
    EXPECT_TRUE(FrameShown());
  }
}

TEST_F(TimerNoTest, WithNothingFrozenTheBarIsEmptyAndHidden) {
  level.freeze = LevelDialogsOutlet::FreezeClock{3, 6};
  Step();
  // Makes sure that the bar was up first, so that hiding it is a real change.
  ASSERT_TRUE(FrameShown());
  // No clock, no time left, and a total of 0, for which the share would be a division by zero.
  for (const auto& none : {std::optional<LevelDialogsOutlet::FreezeClock>{},
                           std::optional<LevelDialogsOutlet::FreezeClock>{{0, 6}},
                           std::optional<LevelDialogsOutlet::FreezeClock>{{2, 0}}}) {
    level.freeze = none;
    Step();
    EXPECT_EQ(Bar().fillAmount, 0);
    EXPECT_FALSE(Bar().visible);
    EXPECT_FALSE(FrameShown());
  }
}

}  // namespace
}  // namespace leveltest
