// The freeze-time bar: it shows the share of the ice bomb's time that is left, and hides
// when there is no bomb or it has gone off.
#include "chain/UltimateIceBoom.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

class TimerNoTest : public LevelDialogsTest {
 protected:
  // An ice bomb that stays hidden (its countdown never starts on its own here).
  UltimateIceBoom& IceBomb(float timeH) {
    auto& bomb = scene.CreateObject("UltimateIceBoom").AddComponent<UltimateIceBoom>();
    bomb.timeL = 1000;
    bomb.timeH = timeH;
    Step();
    return bomb;
  }
  engine::UiImage& Bar() { return *TimerNo::timeBar; }
  bool FrameShown() { return built.freezeBar->back->ActiveSelf(); }
};

TEST_F(TimerNoTest, FillsWithTheShareOfTheBombsTimeLeft) {
  ASSERT_EQ(TimerNo::timeBar.Get(), built.freezeBar->GetComponent<engine::UiImage>());
  UltimateIceBoom& bomb = IceBomb(8);
  struct Case {
    float time, fill;
  };
  for (const Case c : {Case{8, 1}, Case{2, 0.25f}, Case{0.2f, 0.025f}}) {
    bomb.time = c.time;
    Step();
    EXPECT_NEAR(Bar().fillAmount, c.fill, 1e-5) << c.time;
    EXPECT_EQ(TimerNo::hearth, c.time);
    EXPECT_EQ(built.freezeBar->maxHearth, 8);
    EXPECT_TRUE(Bar().visible);
    EXPECT_TRUE(FrameShown());
  }
}

TEST_F(TimerNoTest, WithNoBombOrOneGoneOffTheBarIsEmptyAndHidden) {
  Step();
  EXPECT_EQ(Bar().fillAmount, 0);
  EXPECT_FALSE(Bar().visible);
  EXPECT_FALSE(FrameShown());

  UltimateIceBoom& bomb = IceBomb(6);
  Step();
  ASSERT_TRUE(FrameShown());
  bomb.time = -0.01f;  // gone off
  Step();
  EXPECT_EQ(Bar().fillAmount, 0);
  EXPECT_FALSE(FrameShown());

  bomb.timeH = 0;  // a bomb with no time at all
  bomb.time = 0;
  Step();
  EXPECT_EQ(Bar().fillAmount, 0);
  EXPECT_FALSE(Bar().visible);
}

}  // namespace
}  // namespace leveltest
