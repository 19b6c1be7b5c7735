// The tips: which level shows which, showing and putting them away, the chains held while
// a tip shows, the tip flag, and the first level's lesson with its once-per-player flags.
#include <filesystem>
#include <functional>
#include <optional>

#include "chain/LevelLoader.h"
#include "chain/SphereController.h"
#include "engine/core/Time.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/WrappedText.h"
#include "play/dialogs/FirstLevelLesson.h"
#include "tests/play/LevelDialogsFixture.h"
#include "tests/support/LevelNumbers.h"

namespace leveltest {
namespace {

class GuideControllerTest : public LevelDialogsTest {
 protected:
  void SetUp() override {
    LevelDialogsTest::SetUp();
    SphereController::isPausing = false;
    SphereController::endPausedTime = 0;
  }
  void TearDown() override {
    SphereController::isPausing = false;
    LevelDialogsTest::TearDown();
  }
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
      {1, std::nullopt},  // level 1 has its lesson instead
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
  auto withWave = [](const char* listBalls, const char* boss) {
    Attacks level;
    Attack wave;
    wave.listBalls = listBalls;
    level.attacks.push_back(wave);
    if (std::string_view(boss) == "Balloon") {
      SceneObject spawner;
      spawner.kind = "HienThiConChanKelvoDiNgang";
      spawner.names["VatChan"] = "Balloon2";
      level.sceneObjects.push_back(spawner);
    } else if (*boss) {
      SceneObject placed;
      placed.kind = boss;
      level.sceneObjects.push_back(placed);
    }
    return level;
  };
  struct Case {
    int level;
    const char* listBalls;
    std::optional<Guide::Type> shown;
    const char* boss = "";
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
      {20, "1 2 3", Guide::Type::bossxanh, "BossManager"},
      {20, "1 2 3", std::nullopt, "BossManager2"},  // a boss the tip does not speak of
      {310, "1 2 3", Guide::Type::boss, "BossManager"},
      {210, "1 2 3", Guide::Type::bossbang, "BossManager3"},
      {120, "1 2 3", Guide::Type::banhno, "BossManager4"},
      {120, "1 2 3", std::nullopt},
      {6, "1 2 3", std::nullopt, "BossManager"},  // a boss that stands still
      {19, "1 2 3", Guide::Type::bossbien, "BossBienHinhBanGiuaBossBang"},
      {8, "1 2 3", Guide::Type::khicau, "Balloon"},
  };
  for (const Case& c : cases) {
    const Attacks level = withWave(c.listBalls, c.boss);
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

// A level's tip is a card with a sentence; the lesson's guides a hand with a short caption.
TEST_F(GuideControllerTest, EveryTypeHasATipWithWords) {
  for (int i = 0; i < Guide::TYPE_COUNT; ++i) {
    const auto type = static_cast<Guide::Type>(i);
    Guide& tip = Placed(type);
    ASSERT_TRUE(tip.content);
    const bool lesson = type == Guide::Type::TapToShoot || type == Guide::Type::SwitchBalls;
    engine::GameObject* holder = tip.content->FindChild(lesson ? "Caption" : "Card");
    ASSERT_NE(holder, nullptr) << Guide::TypeName(type);
    EXPECT_EQ(lesson, tip.content->FindChild("Hand") != nullptr) << Guide::TypeName(type);
    engine::GameObject* words = holder->FindChild("Text");
    ASSERT_NE(words, nullptr) << Guide::TypeName(type);
    std::string text;
    if (auto* plain = words->GetComponent<engine::UiText>()) text = plain->text;
    if (auto* wrapped = words->GetComponent<WrappedText>()) text = wrapped->text;
    EXPECT_GT(text.size(), lesson ? 10u : 20u) << Guide::TypeName(type);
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

// No timer takes a level's tip away; a tap anywhere on the screen does, the card or not.
TEST_F(GuideControllerTest, ALevelTipStaysUntilATapAnywhere) {
  Tips().ShowForLevel(6);
  Run(30);
  ASSERT_TRUE(Tips().IsShowing(Guide::Type::bossbien));
  const glm::vec2 corner{30, 1250};
  Step({true, true, false, corner});
  Step({false, false, true, corner});
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::bossbien));

  Tips().ShowForLevel(10);
  Step();
  Tap(*Placed(Guide::Type::bomtime).content->FindChild("Card"));
  EXPECT_FALSE(Tips().IsShowing(Guide::Type::bomtime));
}

// The chains stand still while a level's tip shows and run on when it goes, unless a pause
// item taken meanwhile still has time to run; the lesson's swap guide holds nothing.
TEST_F(GuideControllerTest, ALevelTipHoldsTheChainsWhileItShows) {
  Tips().ShowForLevel(2);
  Step();
  EXPECT_TRUE(Tips().IsHoldingChains());
  EXPECT_TRUE(SphereController::isPausing);
  Run(5);
  EXPECT_TRUE(SphereController::isPausing) << "held for as long as it shows";
  Tips().Done(Guide::Type::TipSkipBall);
  Step();
  EXPECT_FALSE(SphereController::isPausing);

  Tips().ShowForLevel(5);
  Step();
  SphereController::endPausedTime = engine::Time::time + 3;
  Tips().Done(Guide::Type::TipSwitchBalls);
  Step();
  EXPECT_TRUE(SphereController::isPausing) << "the pause item's own hold";
  SphereController::isPausing = false;

  Tips().Show(Guide::Type::SwitchBalls);
  Step();
  EXPECT_FALSE(Tips().IsHoldingChains());
  EXPECT_FALSE(SphereController::isPausing);
}

// Level 1: the hand on the chain (holding it) until the shot, then the hand on the cannon
// until the swap; each step stored once done, and nothing on the next play.
TEST_F(GuideControllerTest, TheFirstLevelsLessonRunsItsStepsOnce) {
  auto& lesson = *Tips().GetComponent<FirstLevelLesson>();
  Tips().ShowForLevel(1);
  Step();
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::TapToShoot));
  EXPECT_EQ(ShowingCount(), 1);
  EXPECT_TRUE(Tips().IsHoldingChains());
  EXPECT_TRUE(Nimbrel::Utils::IsTipShown(1));
  Run(20);
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::TapToShoot)) << "it waits for the shot";
  EXPECT_FALSE(Nimbrel::Utils::IsGuideDone("TapToShoot"));

  Tips().Done(Guide::Type::TapToShoot);
  Step();
  EXPECT_TRUE(Nimbrel::Utils::IsGuideDone("TapToShoot"));
  EXPECT_TRUE(CPlayerPrefs::GetBool("is_guide_TapToShoot_done", false));
  EXPECT_TRUE(Tips().IsShowing(Guide::Type::SwitchBalls));
  EXPECT_EQ(lesson.Current(), Guide::Type::SwitchBalls);
  EXPECT_FALSE(Tips().IsHoldingChains());
  EXPECT_FALSE(FirstLevelLesson::IsDone());

  Tips().Done(Guide::Type::SwitchBalls);
  Step();
  EXPECT_TRUE(CPlayerPrefs::GetBool("is_guide_SwitchBalls_done", false));
  EXPECT_TRUE(FirstLevelLesson::IsDone());
  EXPECT_EQ(lesson.Current(), std::nullopt);
  EXPECT_EQ(ShowingCount(), 0);

  Tips().ShowForLevel(1);
  Step();
  EXPECT_EQ(ShowingCount(), 0) << "once per player";
  EXPECT_EQ(lesson.Current(), std::nullopt);
}

// A player who shot but left level 1 before swapping meets only the swap step again; a
// stored flag that is anything but a plain true counts as not done, so a damaged store
// teaches again rather than skipping the lesson.
TEST_F(GuideControllerTest, TheLessonStartsAtTheFirstStepNotStoredAsDone) {
  struct Case {
    const char* name;
    std::function<void()> store;
    std::optional<Guide::Type> shown;
  };
  const Case cases[] = {
      {"nothing stored", [] {}, Guide::Type::TapToShoot},
      {"shot, never swapped", [] { Nimbrel::Utils::SetGuideDone("TapToShoot"); }, Guide::Type::SwitchBalls},
      {"both done", [] { Nimbrel::Utils::SetGuideDone("TapToShoot"); Nimbrel::Utils::SetGuideDone("SwitchBalls"); },
       std::nullopt},
      {"a text where the flag goes", [] { CPlayerPrefs::SetString("is_guide_TapToShoot_done", "yes"); },
       Guide::Type::TapToShoot},
      {"a 2 where the flag goes", [] { CPlayerPrefs::SetInt("is_guide_TapToShoot_done", 2); }, Guide::Type::TapToShoot},
      {"false stored", [] { CPlayerPrefs::SetBool("is_guide_TapToShoot_done", false); }, Guide::Type::TapToShoot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* key : {"is_guide_TapToShoot_done", "is_guide_SwitchBalls_done"}) CPlayerPrefs::DeleteKey(key);
    c.store();
    Tips().ShowForLevel(1);
    Step();
    for (const Guide::Type step : FirstLevelLesson::STEPS) EXPECT_EQ(Tips().IsShowing(step), c.shown == step);
    EXPECT_EQ(ShowingCount(), c.shown ? 1 : 0);
    for (const Guide::Type step : FirstLevelLesson::STEPS) Placed(step).content->SetActive(false);
    Step();
  }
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

// A tip names what its level brings; a shipped level on the tip table that lacks it would
// show no tip, and the element would arrive unexplained.
TEST(ShippedTipsTest, EveryLevelOnTheTipTableHoldsWhatItsTipShows) {
  const std::filesystem::path dir = CHAINBURST_SOURCE_DIR "/assets/levels";
  int named = 0;
  for (const int n : testlevels::LevelNumbers(dir)) {
    const std::optional<Guide::Type> tip = Guide::ForLevel(n);
    if (!tip) continue;
    ++named;
    const LevelLoad load = LevelLoader::Load(dir, n);
    ASSERT_TRUE(load) << n << ": " << load.error;
    EXPECT_TRUE(Guide::Fits(*tip, *load.attacks)) << "level " << n << " lacks what its tip " << Guide::TypeName(*tip) << " shows";
  }
  EXPECT_GE(named, 20) << "the tip table's levels up to 200";
}

}  // namespace
}  // namespace leveltest
