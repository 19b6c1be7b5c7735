// The tips: which level shows which, showing and putting them away, and the tip flag.
#include "kit/store/NimbrelUtils.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

class GuideControllerTest : public LevelDialogsTest {
 protected:
  GuideController& Tips() { return *built.guides; }
  // The tip of that type placed in the scene.
  Guide& Placed(Guide::Type type) {
    for (Guide* guide : built.guides->Object().GetComponentsInChildren<Guide>(true))
      if (guide->type == type) return *guide;
    ADD_FAILURE() << Guide::TypeName(type);
    return *built.guides->Object().GetComponentInChildren<Guide>();
  }
  int ShowingCount() {
    int n = 0;
    for (Guide* guide : built.guides->Object().GetComponentsInChildren<Guide>()) n += guide->IsShowing() ? 1 : 0;
    return n;
  }
};

TEST_F(GuideControllerTest, TheLevelToTipTable) {
  struct Case {
    int level;
    std::optional<Guide::Type> tip;
  };
  const Case cases[] = {
      {1, std::nullopt},
      {2, Guide::Type::TipSkipBall},
      {4, Guide::Type::TipSkipBall},
      {3, std::nullopt},
      {5, Guide::Type::TipSwitchBalls},
      {7, Guide::Type::TipSwitchBalls},
      {34444, Guide::Type::TipSwitchBalls},
      {310, Guide::Type::boss},
      {440, Guide::Type::boss},
      {20, Guide::Type::bossxanh},
      {430, Guide::Type::bossxanh},
      {8, Guide::Type::khicau},
      {30000, Guide::Type::khicau},
      {2500, Guide::Type::bang},
      {7000, Guide::Type::bang},
      {210, Guide::Type::bossbang},
      {260, Guide::Type::bossbang},
      {6, Guide::Type::bossbien},
      {19, Guide::Type::bossbien},
      {120, Guide::Type::banhno},
      {200, Guide::Type::banhno},
      {10, Guide::Type::bomtime},
      {851, Guide::Type::bomtime},
      {0, std::nullopt},
      {-2, std::nullopt},
      {11, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Guide::ForLevel(c.level), c.tip) << c.level;
}

// A tip about something the level does not hold (a boss, balloons, time bombs, ice) would
// mislead the player: the level start passes the level and such a tip stays away.
TEST_F(GuideControllerTest, ALevelsTipShowsOnlyWhenTheLevelHoldsWhatItSpeaksOf) {
  auto withWave = [](const char* listBalls) {
    Attacks level;
    Attack wave;
    wave.listBalls = listBalls;
    level.attacks.push_back(wave);
    return level;
  };
  struct Case {
    int level;
    const char* listBalls;
    std::optional<Guide::Type> shown;
  };
  const Case cases[] = {
      {2, "1 2 3", Guide::Type::TipSkipBall},  // the cannon's tips fit every level
      {5, "1 2 3", Guide::Type::TipSwitchBalls},
      {10, "1 a 2", Guide::Type::bomtime},
      {10, "1 2 3", std::nullopt},  // no time bomb in the waves
      {2500, "1i2 2", Guide::Type::bang},
      {2500, "1 2i0", std::nullopt},
      {6, "1 2 3", std::nullopt},  // a boss tip on a level without a boss
      {8, "1 2 3", std::nullopt},  // balloons
  };
  for (const Case& c : cases) {
    const Attacks level = withWave(c.listBalls);
    Tips().ShowForLevel(c.level, &level);
    Step();
    for (int i = 0; i < Guide::TYPE_COUNT; ++i) {
      const auto type = static_cast<Guide::Type>(i);
      EXPECT_EQ(Tips().IsShowing(type), c.shown == type) << c.level << " " << c.listBalls << " " << Guide::TypeName(type);
      Tips().Done(type);
    }
    Step();
  }
}

TEST_F(GuideControllerTest, EveryTypeHasATipWithText) {
  for (int i = 0; i < Guide::TYPE_COUNT; ++i) {
    Guide& tip = Placed(static_cast<Guide::Type>(i));
    ASSERT_TRUE(tip.content);
    auto* text = tip.content->FindChild("Text")->GetComponent<engine::UiText>();
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->text.size(), 20u) << i;
    EXPECT_FALSE(tip.IsShowing());
  }
}

TEST_F(GuideControllerTest, ALevelShowsItsTipOnEveryPlayAndStoresTheFlagEachTime) {
  EXPECT_FALSE(Nimbrel::Utils::IsTipShown(2));
  Tips().ShowForLevel(2);
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::TipSkipBall));
  EXPECT_EQ(ShowingCount(), 1);
  EXPECT_TRUE(Nimbrel::Utils::IsTipShown(2));

  Tips().Done(Guide::Type::TipSkipBall);
  CPlayerPrefs::SetBool("show_tip_level_2", false);
  Tips().ShowForLevel(2);
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::TipSkipBall));
  EXPECT_TRUE(Nimbrel::Utils::IsTipShown(2));
}

TEST_F(GuideControllerTest, ALevelWithoutATipShowsNoneAndStoresNoFlag) {
  Tips().ShowForLevel(3);
  EXPECT_EQ(ShowingCount(), 0);
  EXPECT_FALSE(Nimbrel::Utils::IsTipShown(3));
}

TEST_F(GuideControllerTest, ALevelTipGoesByItselfOrWhenTapped) {
  Tips().ShowForLevel(6);
  Run(GuideController::TIP_SECONDS - 0.5f);
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::bossbien));
  Run(1);
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::bossbien));

  Tips().ShowForLevel(10);
  Step();
  Tap(*Placed(Guide::Type::bomtime).content);
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::bomtime));
}

TEST_F(GuideControllerTest, TheSwapTipStaysUntilDone) {
  Tips().Show(Guide::Type::SwitchBalls);
  Run(30);
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::SwitchBalls));
  Tips().Done(Guide::Type::SwitchBalls);
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::SwitchBalls));
}

TEST_F(GuideControllerTest, IsShowingIsFalseBeforeAnyLookUpAndForATypeNotInTheScene) {
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::lua));
  // Only active tips count: one made inactive is neither shown nor asked.
  Placed(Guide::Type::lua).Object().SetActive(false);
  Tips().Show(Guide::Type::lua);
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::lua));
  EXPECT_FALSE(Placed(Guide::Type::lua).IsShowing());
}

}  // namespace
}  // namespace leveltest
