/*
 * Builds the booster shop and sells its packs. Template lays out one row per booster, and each
 * row's button passes its id to OnBuyBoosterClick, which checks the balance, adds the boosters and
 * takes the rubies. The same id picks the look, the pack size and the counter, so the tables must
 * keep one order. Start and Close hold and release the level through GameState::pauseGame, with
 * the release decided a frame later. OpenOnBoosters is the way in from other dialogs.
 */
#include "play/dialogs/ShopDialog.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "chain/GameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/Toast.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/BoosterNumber.h"
#include "kit/widgets/CurrencyBallance.h"
#include "kit/widgets/TabBehaviour.h"
#include "looks/art/ArtLibrary.h"
#include "play/level/LevelLook.h"

namespace {

constexpr glm::vec2 SHOP_PANEL{300, 392};
constexpr glm::vec2 ROW{268, 46};
// Rows are 46 high, so a step of 50 leaves 4 between them.
constexpr float ROW_STEP = 50;
constexpr float FIRST_ROW_Y = 72;

void ShowToast(std::string_view message) {
  // In a scene without a toast the message is dropped and the purchase goes on as usual.
  if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(std::string(message), ShopDialog::MESSAGE_SECONDS);
}

engine::UiImage& Rounded(engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                         engine::Color color) {
  auto& image = LevelLook::Node(parent, name, size, position).Object().AddComponent<engine::UiImage>();
  image.tint = color;
  // Half the shorter side rounds the ends fully: a 268 by 46 row gets a radius of 23 and becomes a
  // pill, a 40 by 40 dish gets 20 and becomes a circle.
  image.cornerRadius = std::min(size.x, size.y) / 2;
  // These shapes are only background, so they must not catch taps.
  image.raycastTarget = false;
  return image;
}

// One booster's row: its picture with the owned count, its name and yield, and the buy
// button with the price.
void BoosterRow(engine::GameObject& content, ShopDialog& shop, engine::ArtLibrary* art, int id, float y) {
  // The id is used as an index without a check here; the loop in Template keeps it within
  // BOOSTERS.
  const ShopDialog::BoosterLook& look = ShopDialog::BOOSTERS[static_cast<std::size_t>(id)];
  engine::GameObject& row =
      Rounded(content, "Booster" + std::to_string(id), ROW, {0, y}, engine::Color::Rgb(0x1C0C34, 0.55f)).Object();

  Rounded(row, "Dish", {40, 40}, {-ROW.x / 2 + 26, 0}, engine::Color::Rgb(0x3A1E6A));
  LevelLook::Picture(row, "Picture", LevelLook::SpriteOf(art, look.picture), {34, 34}, {-ROW.x / 2 + 26, 0});
  engine::UiImage& badge = Rounded(row, "Badge", {19, 19}, {-ROW.x / 2 + 42, 14}, engine::Color::Rgb(0xE0303C));
  engine::UiText& count =
      DialogLook::Label(badge.Object(), "Count", "", 12, {0, 0}, {30, 19}, engine::Color::Rgb(0x3A0610));
  count.style.outline = 2;
  // The label is created empty because the number comes from this component, which needs the
  // booster's id to know which count to show.
  count.Object().AddComponent<BoosterNumber>().boosterID = id;

  engine::UiText& name = DialogLook::Label(row, "Name", std::string(look.name), 15, {-16, 8}, {120, 20});
  name.alignH = engine::TextAlignH::Left;
  name.autoShrink = true;
  // For id 1 this reads "x3  blasts the balls it hits".
  engine::UiText& yield = DialogLook::Label(
      row, "Yield",
      "x" + std::to_string(ShopDialog::BOOSTER_NUMBERS[static_cast<std::size_t>(id)]) + "  " + std::string(look.use),
      10, {-16, -10}, {120, 16});
  yield.alignH = engine::TextAlignH::Left;
  yield.autoShrink = true;
  yield.color = engine::Color::Rgb(0xFFD966);

  // The button's centre is at 134 - 42 = 92 and it is 74 wide, so its right edge, at 129, stays 5
  // inside the row.
  engine::Button& buy = DialogLook::LabelledButton(row, "Buy", std::to_string(ShopDialog::BOOSTER_PRICE),
                                                   LevelLook::SpriteOf(art, "ui/button/green"), {ROW.x / 2 - 42, 0}, {74, 36});
  // The ruby beside the price.
  if (engine::GameObject* label = buy.Object().FindChild("Label")) {
    // The price moves right of the button's middle to make room for the ruby on its left.
    engine::RectTransform::Of(*label).SetAnchoredPosition({8, 1.5f});
    engine::RectTransform::Of(*label).sizeDelta = {40, 22};
  }
  LevelLook::Picture(buy.Object(), "Ruby", LevelLook::SpriteOf(art, "icon/ruby"), {18, 18}, {-18, 2});
  // The id is captured by value, since each row's button needs its own after this function has
  // returned.
  buy.onClick.Subscribe(shop, [s = &shop, id] { s->OnBuyBoosterClick(id); });
}

}  // namespace

void ShopDialog::Start() {
  Dialog::Start();
  engine::Timer::Schedule(*this, PAUSE_DELAY, [this] {
    // A shop that has gone, or is going, leaves the level running.
    if (isShowing) GameState::pauseGame = true;
  });
}

void ShopDialog::Close() {
  // Closing twice must not schedule a second check.
  if (!isShowing) return;
  Dialog::Close();
  // Another dialog that replaces the shop may pause the level itself; that is only known
  // once the replacement is in place.
  if (DialogController* dialogs = DialogController::instance.Get()) {
    // Scheduled on the controller, because the shop itself may be gone before the next frame.
    engine::Timer::Schedule(*dialogs, 0, [dialogs] {
      // The shop stays current while it plays its hide animation; only a dialog that is
      // showing keeps the level still.
      const Dialog* shown = dialogs->current.Get();
      if (!shown || !shown->isShowing) GameState::pauseGame = false;
    });
  } else {
    GameState::pauseGame = false;
  }
}

void ShopDialog::OnBuyBoosterClick(int boosterID) {
  // Checked before anything else, as the id indexes BOOSTER_NUMBERS below.
  if (boosterID < 0 || static_cast<std::size_t>(boosterID) >= BOOSTER_NUMBERS.size()) {
    spdlog::error("The shop has no booster {}", boosterID);
    return;
  }
  // Logged before the balance is checked, so the event counts attempts to buy, including those
  // refused for lack of rubies.
  AnalyticsOutlet::LogEvent("shop", "buy", "booster " + std::to_string(boosterID));
  // The exact price is enough: a player with 10 rubies can buy and ends with 0, one with 9 is
  // refused.
  if (CurrencyController::GetBalance() < BOOSTER_PRICE) {
    ShowToast(NOT_ENOUGH_RUBIES);
    return;
  }
  // The pack size depends on the id while the price does not: id 2 adds 4 boosters and id 0 adds
  // 1, each for 10 rubies.
  Nimbrel::Utils::ChangeBoosterNumber(boosterID, BOOSTER_NUMBERS[static_cast<std::size_t>(boosterID)]);
  ShowToast(BOUGHT);
  CurrencyController::DebitBalance(BOOSTER_PRICE);
}

// Only releases the level; hiding the shop is left to the base's close.
void ShopDialog::CloseDialog() { GameState::pauseGame = false; }

engine::Template ShopDialog::Template(engine::ArtLibrary* art) {
  const engine::Sprite panel = LevelLook::SpriteOf(art, "ui/panel/dialog");
  const engine::Sprite close = LevelLook::SpriteOf(art, "icon/close");
  const engine::Sprite ruby = LevelLook::SpriteOf(art, "icon/ruby");
  // `art` itself is captured, unlike in the other dialogs' templates, because BoosterRow looks up
  // its pictures while the shop is being built. That is why it must outlive the scene.
  return [art, panel, close, ruby](engine::GameObject& root) {
    auto& shop = root.AddComponent<ShopDialog>();
    DialogLook::Panel(root, shop, panel, SHOP_PANEL);
    engine::UiText& title = DialogLook::Title(root, SHOP_PANEL);
    title.text = "Shop";
    shop.title = &title;

    // The player's rubies under the ribbon.
    engine::GameObject& purse =
        Rounded(root, "Purse", {112, 30}, {0, SHOP_PANEL.y / 2 - 60}, engine::Color::Rgb(0x12082A, 0.7f)).Object();
    LevelLook::Picture(purse, "Ruby", ruby, {24, 24}, {-36, 0});
    engine::UiText& balance = DialogLook::Label(purse, "Balance", "", 18, {12, 0}, {70, 26});
    balance.Object().AddComponent<CurrencyBallance>();

    // The only tab: the boosters.
    engine::GameObject& header = LevelLook::Node(root, "BoostersTab", {200, 18}, {0, SHOP_PANEL.y / 2 - 88}).Object();
    engine::UiText& heading = DialogLook::Label(header, "Label", "BOOSTERS", 12, {0, 0}, {200, 18});
    heading.color = engine::Color::Rgb(0xFFD966);
    engine::GameObject& content = LevelLook::Node(root, "Boosters", {ROW.x, 5 * ROW_STEP}, {0, 0}).Object();
    // Rows go down from 72 in steps of 50: 72, 22, -28, -78 and -128. The last one ends at -151,
    // above the price line at -170.
    for (int id = 0; id < static_cast<int>(BOOSTERS.size()); ++id)
      BoosterRow(content, shop, art, id, FIRST_ROW_Y - static_cast<float>(id) * ROW_STEP);
    DialogLook::Label(root, "Price", "Every pack costs " + std::to_string(BOOSTER_PRICE) + " rubies", 12,
                      {0, -SHOP_PANEL.y / 2 + 26}, {240, 18})
        .color = DialogLook::TEXT_COLOR;

    auto& tabs = root.AddComponent<TabBehaviour>();
    // The header and its content are both added first, so both have index 0, the tab that
    // OpenOnBoosters selects.
    tabs.tabButtons.emplace_back(&header);
    tabs.tabContents.emplace_back(&content);
    shop.tabs = &tabs;

    engine::GameObject& closeButton = LevelLook::Node(root, "Close", {38, 38}, {SHOP_PANEL.x / 2 - 14, SHOP_PANEL.y / 2 - 14}).Object();
    auto& face = closeButton.AddComponent<engine::UiImage>();
    face.sprite = close;
    face.preserveAspect = true;
    closeButton.AddComponent<engine::Button>().onClick.Subscribe(shop, [s = &shop] {
      // Taps that arrive while the shop is already going are ignored.
      if (!s->isShowing) return;
      s->CloseDialog();
      s->OnCloseButtonClick();
    });
  };
}

void ShopDialog::OpenOnBoosters() {
  DialogController* dialogs = DialogController::instance.Get();
  if (!dialogs) return;
  Dialog* shop = dialogs->GetDialog(DialogType::Shop);
  if (!shop) return;
  if (auto* tabs = shop->GetComponent<TabBehaviour>()) tabs->SetCurrentTab(0);
  // A pausing dialog replaced by the shop makes its own check a frame later, finds the shop
  // showing and leaves the level paused.
  dialogs->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
}
