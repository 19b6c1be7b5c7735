// The booster shop: purchases for rubies with their messages, what the labels show, and
// the level standing still while the shop is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/GameState.h"
#include "engine/core/Time.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/Toast.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/ShopDialog.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

// Registers a shop template in the dialog layer's controller and adds a toast, so that the tests
// open the shop through the controller and read its messages from the toast. Reports to the
// analytics outlet are kept as "name/parameter/value" strings, such as "shop/buy/booster 3".
class ShopDialogTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    AddAudio();
    // The flag belongs to GameState and outlives a test, so it is cleared here and again in
    // TearDown; a test may end with the shop open and the level paused.
    GameState::pauseGame = false;
    controller = &DialogLayer::Build(canvas->Object());
    controller->baseDialogs[static_cast<std::size_t>(DialogType::Shop)] = ShopDialog::Template(nullptr);
    toast = &DialogLayer::AddToast(canvas->Object());
    AnalyticsOutlet::Install([this](std::string_view name, std::string_view parameter, std::string_view value) {
      analytics.push_back(std::string(name) + "/" + std::string(parameter) + "/" + std::string(value));
    });
    Step();
  }
  void TearDown() override {
    // The handler captures this fixture, so it is taken out before the fixture and its list go.
    AnalyticsOutlet::Install(nullptr);
    GameState::pauseGame = false;
    FrontendTest::TearDown();
  }

  // Chooses the first tab, where the boosters are, before showing the dialog, then runs one frame
  // so that the shop has been shown when the caller gets it.
  ShopDialog& OpenShop() {
    auto* shop = dynamic_cast<ShopDialog*>(controller->GetDialog(DialogType::Shop));
    EXPECT_NE(shop, nullptr);
    shop->tabs->SetCurrentTab(0);
    controller->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
    Step();
    return *shop;
  }
  engine::GameObject& Row(ShopDialog& shop, int id) {
    return *shop.Object().FindChild("Boosters")->FindChild("Booster" + std::to_string(id));
  }
  std::string Label(engine::GameObject& node, const std::string& child) {
    return node.FindChild(child)->GetComponent<engine::UiText>()->text;
  }

  DialogController* controller = nullptr;
  Toast* toast = nullptr;
  std::vector<std::string> analytics;
};

TEST_F(ShopDialogTest, APurchaseWithExactlyTenRubiesSucceedsAndLeavesNone) {
  for (int id = 0; id < 5; ++id) {
    SCOPED_TRACE(id);
    CurrencyController::SetBalance(10);
    // Starting from no boosters makes the count after the purchase equal to the size of the pack.
    Nimbrel::Utils::SetBoosterNumber(id, 0);
    ShopDialog& shop = OpenShop();
    shop.OnBuyBoosterClick(id);
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(id), ShopDialog::BOOSTER_NUMBERS[static_cast<std::size_t>(id)]);
    EXPECT_EQ(toast->ShownMessage(), "Succesful");
    Run(3);  // the message goes
  }
  // The loop compares with the shop's own table and would pass with other sizes too, so the sizes
  // themselves are pinned here.
  EXPECT_EQ((std::vector<int>{ShopDialog::BOOSTER_NUMBERS.begin(), ShopDialog::BOOSTER_NUMBERS.end()}),
            (std::vector<int>{1, 3, 4, 5, 5}));
}

// Nine is one ruby short of the price of ten, so this is the highest balance that must be refused.
TEST_F(ShopDialogTest, NineRubiesBuyNothingAndSaySoButTheTapIsStillLogged) {
  CurrencyController::SetBalance(9);
  ShopDialog& shop = OpenShop();
  shop.OnBuyBoosterClick(3);
  EXPECT_EQ(CurrencyController::GetBalance(), 9);
  // The test sets no count for this booster; 2 is what it has to begin with.
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(3), 2);
  EXPECT_EQ(toast->ShownMessage(), "Not enough rubies, please buy more.");
  EXPECT_EQ(analytics, std::vector<std::string>{"shop/buy/booster 3"});
}

TEST_F(ShopDialogTest, TheBuyButtonOfARowBuysItsBoosterAndTheLabelsFollow) {
  CurrencyController::SetBalance(25);
  ShopDialog& shop = OpenShop();
  engine::GameObject& row = Row(shop, 2);
  engine::GameObject& badge = *row.FindChild("Badge");
  EXPECT_EQ(Label(badge, "Count"), "2");
  engine::GameObject& purse = *shop.Object().FindChild("Purse");
  EXPECT_EQ(Label(purse, "Balance"), "25");

  Tap(*row.FindChild("Buy"));
  // A pack of booster 2 holds four, so 2 + 4 = 6 boosters, and 25 - 10 = 15 rubies are left.
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(2), 6);
  EXPECT_EQ(Label(badge, "Count"), "6");
  EXPECT_EQ(Label(purse, "Balance"), "15");
  EXPECT_EQ(analytics, std::vector<std::string>{"shop/buy/booster 2"});
  // Only the row of the bought booster changes.
  EXPECT_EQ(Label(*Row(shop, 1).FindChild("Badge"), "Count"), "2");
}

// Fifteen rubies pay for one pack: the first purchase takes booster 0 from 2 to 3 and leaves 5
// rubies, and the second is refused. Its message has to wait, because the first is still on
// display when both calls are done.
TEST_F(ShopDialogTest, TwoPurchasesInARowShowTheirMessagesOneAfterTheOther) {
  CurrencyController::SetBalance(15);
  ShopDialog& shop = OpenShop();
  shop.OnBuyBoosterClick(0);
  shop.OnBuyBoosterClick(0);
  EXPECT_EQ(toast->ShownMessage(), "Succesful");
  EXPECT_EQ(Nimbrel::Utils::GetBoosterNumber(0), 3);
  EXPECT_EQ(CurrencyController::GetBalance(), 5);
  // By now the first message has had its time and the waiting one has taken its place.
  Run(2.6f);
  EXPECT_EQ(toast->ShownMessage(), "Not enough rubies, please buy more.");
}

// The ids lie on both sides of the valid range 0 to 4. Fifty rubies would pay for a pack, so a
// refusal can't come from the balance. Nothing is logged either, unlike the tap that fails for
// lack of rubies.
TEST_F(ShopDialogTest, AnUnknownBoosterBuysNothing) {
  CurrencyController::SetBalance(50);
  ShopDialog& shop = OpenShop();
  for (int id : {-1, 5, 99}) shop.OnBuyBoosterClick(id);
  EXPECT_EQ(CurrencyController::GetBalance(), 50);
  EXPECT_TRUE(analytics.empty());
}

// The pause begins about half a second after opening: not yet at 0.4 seconds, but in force at
// 0.55.
TEST_F(ShopDialogTest, TheLevelStandsStillWhileItIsOpenAndPlaysOnWhenItCloses) {
  ShopDialog& shop = OpenShop();
  Run(0.4f);
  EXPECT_FALSE(GameState::pauseGame);
  Run(0.15f);
  EXPECT_TRUE(GameState::pauseGame);
  // Compared as a difference, so that clicks from before the tap don't count.
  const int clicks = Clicks();
  Tap(*shop.Object().FindChild("Close"));
  // The pause is lifted by the tap itself; the dialog is checked for being gone only after the
  // half second that follows.
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_EQ(Clicks(), clicks + 1);
  Run(0.5f);
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_FALSE(GameState::pauseGame);
}

// The pause is asserted before the key is pressed; without it the last check would also pass for a
// shop that had not paused the level at all.
TEST_F(ShopDialogTest, ClosedByTheBackKeyItLetsTheLevelPlayOnToo) {
  OpenShop();
  Run(0.6f);
  ASSERT_TRUE(GameState::pauseGame);
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(controller->IsDialogShowing());
  EXPECT_FALSE(GameState::pauseGame);
}

TEST_F(ShopDialogTest, AShopClosedBeforeHalfASecondNeverPausesTheLevel) {
  ShopDialog& shop = OpenShop();
  // Closed just before the pause starts: the shop is still playing its hide animation
  // when the half second is up.
  Run(0.37f);
  Tap(*shop.Object().FindChild("Close"));
  // The flag is looked at in every frame, since a pause that came late and was lifted again would
  // escape a single check at the end.
  for (int i = 0; i < 60; ++i) {
    Step();
    EXPECT_FALSE(GameState::pauseGame) << i;
  }
}

// The tab and the active state are checked together: finding the rows alone would not show that
// the player can see them.
TEST_F(ShopDialogTest, ItsBoostersAreOnItsFirstTab) {
  ShopDialog& shop = OpenShop();
  EXPECT_EQ(shop.tabs->currentTab, 0);
  EXPECT_TRUE(shop.Object().FindChild("Boosters")->ActiveSelf());
  for (int id = 0; id < 5; ++id)
    EXPECT_NE(shop.Object().FindChild("Boosters")->FindChild("Booster" + std::to_string(id)), nullptr);
}

}  // namespace
}  // namespace frontendtest
