/*
 * Drives the map screen: where it is scrolled on opening, when it asks for a rating, and how the
 * shop opens. Awake stores the unlocked level, which the scrolling and Start's rating check both
 * use, so it has to run first.
 */
#include "screens/map/MapController.h"

#include <algorithm>

#include "kit/dialogs/DialogController.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/outlets/UiCameraOutlet.h"
#include "kit/scenes/CUtils.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/TabBehaviour.h"

void MapController::Awake() {
  BaseController::Awake();
  instance = this;
  unlockLevel = LevelController::GetUnlockLevel();
  ScrollToUnlockedLevel();
}

void MapController::ScrollToUnlockedLevel() {
  engine::GameObject* holder = levelButtons.Get();
  engine::RectTransform* panel = content.Get();
  if (!holder || !panel || holder->Children().empty()) return;
  const auto count = static_cast<int>(holder->Children().size());
  // A player past the last button gets the last one: level 101 of 100 gives index 99.
  const int index = std::clamp(unlockLevel - 1, 0, count - 1);
  engine::GameObject* newest = holder->Children()[static_cast<std::size_t>(index)];
  engine::GameObject* before = holder->Children()[static_cast<std::size_t>(std::max(index - 1, 0))];
  // Both positions are read below, so they are brought up to date first.
  engine::RectTransform::Of(*newest).Sync();
  engine::RectTransform::Of(*before).Sync();
  const float lowest = std::min(newest->LocalPosition().y, before->LocalPosition().y) - levelReach;
  const float h = UiCameraOutlet::CurrentView().height * 100;
  const float c = panel->Size().y;
  // std::clamp needs low <= high: content shorter than the view stays at 0.
  const float low = std::min(2 * h - c, 0.0f);
  glm::vec2 position = panel->AnchoredPosition();
  // The larger shift wins: one puts the newest button at 0.6 of the view's height, the other lifts
  // the lower button's edge to footerClearance.
  const float wanted = std::max(0.6f * h - newest->LocalPosition().y, footerClearance - lowest);
  position.y = std::clamp(wanted, low, 0.0f);
  panel->SetAnchoredPosition(position);
}

bool MapController::ShouldAskToRate(int unlockLevel) {
  if (CUtils::IsGameRated()) return false;
  // The first rating level counts even if it is no multiple of the step.
  const bool milestone =
      unlockLevel == FIRST_RATE_LEVEL || (unlockLevel > FIRST_RATE_LEVEL && unlockLevel % RATE_LEVEL_STEP == 0);
  return milestone && CUtils::GetCurrentTime() - Nimbrel::Utils::GetAskRateTime() > RATE_HOLD_SECONDS;
}

void MapController::Start() {
  BaseController::Start();
  if (!ShouldAskToRate(unlockLevel)) return;
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->ShowDialog(DialogType::Rate, DialogShow::REPLACE_CURRENT);
}

void MapController::OpenShop() {
  DialogController* dialogs = DialogController::instance.Get();
  if (!dialogs) return;
  if (Dialog* shop = dialogs->GetDialog(DialogType::Shop)) {
    // The tab is chosen before the dialog is shown, so the shop opens on its first tab.
    if (auto* tabs = shop->Object().GetComponentInChildren<TabBehaviour>(true)) tabs->SetCurrentTab(0);
    dialogs->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
  }
  AnalyticsOutlet::LogEvent("map", "open", "shop");
}
