// The booster bar: each button uses one booster when its moment allows, opens the shop
// when none is left, and does nothing once the level has ended.
#include <string>
#include <vector>

#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/ShopDialog.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

// The buttons come from the built level screen, and analytics reports are kept as
// "name/parameter/value" strings in the order in which they arrive.
class FooterBoosterTest : public LevelDialogsTest {
 protected:
  void SetUp() override {
    LevelDialogsTest::SetUp();
    AnalyticsOutlet::Install([this](std::string_view name, std::string_view parameter, std::string_view value) {
      analytics.push_back(std::string(name) + "/" + std::string(parameter) + "/" + std::string(value));
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before the rest is torn down.
    AnalyticsOutlet::Install(nullptr);
    LevelDialogsTest::TearDown();
  }
  void Press(int id) { Tap(built.boosters[static_cast<std::size_t>(id)]->Object()); }
  // Reads the label the player sees, not the stored count, so that a label which fails to follow
  // the store is noticed.
  std::string Shown(int id) {
    return built.boosters[static_cast<std::size_t>(id)]->boosterNumber->GetComponent<engine::UiText>()->text;
  }

  std::vector<std::string> analytics;
};

TEST_F(FooterBoosterTest, EachBoosterRunsItsActionAndIsUsedUpOnlyWhenItsMomentAllows) {
  struct Case {
    int id;
    const char* action;
    // Sets up a moment in which the booster may not be used.
    void (*refuse)(FakeLevel&);
  };
  const Case cases[] = {
      {0, "RainBomb", [](FakeLevel& l) { l.droppingBombs = 2; }},
      {1, "CreateBomb", [](FakeLevel& l) { l.loaded = SphereKind::Bomb; }},
      {2, "CreateMultiColors", [](FakeLevel& l) { l.loaded = SphereKind::MultiColor; }},
      {3, "CreateColor", [](FakeLevel& l) { l.loaded = SphereKind::Color; }},
      {4, "Backward", [](FakeLevel&) { GameState::BeginReversing(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The fake level is overwritten in place, which also empties its calls and traces from the
    // case before. Init does the same for the game state, which the last case leaves reversing.
    level = FakeLevel{};
    GameState::Init();
    Nimbrel::Utils::SetBoosterNumber(c.id, 2);
    c.refuse(level);
    Press(c.id);
    EXPECT_TRUE(level.calls.empty());
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(c.id), 2);

    // A fresh level and state take the obstacle away, while the stock is left at 2, so the same
    // press now runs the action and brings it to 1.
    level = FakeLevel{};
    GameState::Init();
    Press(c.id);
    EXPECT_EQ(level.calls, std::vector<std::string>{c.action});
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(c.id), 1);
    EXPECT_EQ(Shown(c.id), "1");
    ASSERT_EQ(level.Traced("booster").size(), 1u);
    EXPECT_EQ(level.Traced("booster")[0]["id"], c.id);
  }
}

TEST_F(FooterBoosterTest, BoostersThatLoadABallDoNothingWhileTheCurrentPlaceIsEmpty) {
  level.loaded.reset();
  // Boosters 1 to 3 replace the loaded ball, so they need one in place. A press that does nothing
  // must not cost a booster either.
  for (int id = 1; id <= 3; ++id) Press(id);
  EXPECT_TRUE(level.calls.empty());
  for (int id = 1; id <= 3; ++id) EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(id), 2) << id;
}

TEST_F(FooterBoosterTest, WithNoBoosterLeftTheShopOpens) {
  Nimbrel::Utils::SetBoosterNumber(1, 0);
  Press(1);
  Step();
  EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::Shop));
  EXPECT_TRUE(level.calls.empty());
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(1), 0);
  // The number at the end of the logged name is the count, not the id: this is booster 1 with none
  // left.
  EXPECT_EQ(analytics, std::vector<std::string>{"main/click/FooterBooster0"});
}

TEST_F(FooterBoosterTest, EveryTapIsLoggedWithTheCountBeforeIt) {
  Press(2);
  Press(2);
  // Booster 2 starts with 2, so the first tap logs 2 and the second logs the 1 that the first has
  // left.
  EXPECT_EQ(analytics, (std::vector<std::string>{"main/click/FooterBooster2", "main/click/FooterBooster1"}));
}

TEST_F(FooterBoosterTest, OnceTheLevelHasEndedTheButtonsDoNothing) {
  level.completed = true;
  // An empty booster would open the shop in a running level, so one button is emptied to show that
  // the end of the level is looked at first.
  Nimbrel::Utils::SetBoosterNumber(3, 0);
  for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id) Press(id);
  Step();
  EXPECT_TRUE(level.calls.empty());
  EXPECT_TRUE(analytics.empty());
  EXPECT_FALSE(Dialogs().IsDialogShowing());
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(0), 2);
}

// With the button's id changed to 1, the press runs CreateBomb but takes one from booster 0, from
// 3 to 2. Booster 1 has none, and that neither stops the action nor opens the shop.
TEST_F(FooterBoosterTest, TheCountComesFromTheButtonsDisplayAndTheActionFromTheButton) {
  FooterBooster& button = *built.boosters[0];
  button.boosterID = 1;  // the action of booster 1, counted under booster 0
  Nimbrel::Utils::SetBoosterNumber(0, 3);
  Nimbrel::Utils::SetBoosterNumber(1, 0);
  Press(0);
  EXPECT_EQ(level.calls, std::vector<std::string>{"CreateBomb"});
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(0), 2);
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(1), 0);
}

TEST_F(FooterBoosterTest, TheBarShowsEveryCountAndFollowsPurchases) {
  for (int id = 0; id < FooterBooster::BOOSTER_COUNT; ++id) EXPECT_EQ(Shown(id), "2") << id;
  // Changes the store directly, without a press, so the label has to follow the store itself: 2 +
  // 4 = 6.
  Nimbrel::Utils::ChangeBoosterNumber(2, ShopDialog::BOOSTER_NUMBERS[2]);
  EXPECT_EQ(Shown(2), "6");
  EXPECT_EQ(Shown(1), "2");
}

}  // namespace
}  // namespace leveltest
