// The ultimate gauge: explosions fill it by a share of their points up to its maximum, a
// tap when full loads an ultimate ball and empties it, and taps below full do nothing.
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

class UltiMateTest : public LevelDialogsTest {
 protected:
  UltiMate& Gauge() { return *built.ultimate; }
};

TEST_F(UltiMateTest, StartsEmptyWithAThousandToFill) {
  EXPECT_EQ(Gauge().value, 0);
  EXPECT_EQ(Gauge().max, 1000);
  EXPECT_EQ(Gauge().ultimate->fillAmount, 0);
}

TEST_F(UltiMateTest, ExplosionsFillItByTheirShareOfPointsAndItStopsAtFull) {
  // Groups of three (156 points) and five (390).
  Gauge().AddExplosion(156);
  Gauge().AddExplosion(390);
  EXPECT_NEAR(Gauge().value, 0.3f * (156 + 390), 1e-3);
  Step();
  EXPECT_NEAR(Gauge().ultimate->fillAmount, 0.3f * (156 + 390) / 1000, 1e-4);
  for (int i = 0; i < 20; ++i) Gauge().AddExplosion(390);
  EXPECT_EQ(Gauge().value, 1000);
  Gauge().AddExplosion(-500);
  EXPECT_EQ(Gauge().value, 1000);
}

TEST_F(UltiMateTest, TapsBelowFullDoNothing) {
  Gauge().AddExplosion(3000);
  Gauge().value = 999;
  Tap(Gauge().Object());
  EXPECT_TRUE(level.calls.empty());
  EXPECT_EQ(Gauge().value, 999);
}

TEST_F(UltiMateTest, ATapWhenFullLoadsAnUltimateBallAndEmptiesIt) {
  Gauge().AddExplosion(3334);
  Step();
  EXPECT_TRUE(Gauge().anim->IsInState(UltiMate::FULL_STATE));
  Tap(Gauge().Object());
  EXPECT_EQ(level.calls, std::vector<std::string>{"CreateUltimate"});
  EXPECT_EQ(Gauge().value, 0);
  Step();
  EXPECT_TRUE(Gauge().anim->IsIdle());
  EXPECT_EQ(Gauge().ultimate->fillAmount, 0);
  Tap(Gauge().Object());
  EXPECT_EQ(level.calls.size(), 1u);
}

}  // namespace
}  // namespace leveltest
