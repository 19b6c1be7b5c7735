/*
 * Handles a booster button from tap to spending. OnClick checks that the level is still on, reads
 * the count and opens the shop when none is left; otherwise Use tries the action on the current
 * level, and a booster is spent only if it succeeds. Build makes the button with its picture and
 * count badge, and gives the badge and the action the same id.
 */
#include "play/hud/FooterBooster.h"

#include <string>

#include "chain/GameState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/store/NimbrelUtils.h"
#include "looks/art/ArtLibrary.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/dialogs/ShopDialog.h"
#include "play/level/LevelLook.h"

void FooterBooster::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe(*this, [this] { OnClick(); });
}

void FooterBooster::OnClick() {
  LevelDialogsOutlet* level = LevelDialogsOutlet::current;
  if (!level || level->IsLevelCompleted()) return;
  // The badge's id decides whose count is read and spent; the button's own id stands in when there
  // is no badge.
  const int countID = boosterNumber ? boosterNumber->boosterID : boosterID;
  const int count = Nimbrel::Utils::GetBoosterNumber(countID);
  AnalyticsOutlet::LogEvent("main", "click", "FooterBooster" + std::to_string(count));
  if (count <= 0) {
    ShopDialog::OpenOnBoosters();
    return;
  }
  // Spending comes after the action, so a refused tap leaves the count as it was.
  if (!Use()) return;
  Nimbrel::Utils::ChangeBoosterNumber(countID, -1);
  level->Trace("booster", {{"id", boosterID}});
}

bool FooterBooster::Use() {
  // Relies on OnClick having found a current level, as the pointer is not checked here.
  LevelDialogsOutlet& level = *LevelDialogsOutlet::current;
  const std::optional<SphereKind> loaded = level.CurrentBallKind();
  switch (boosterID) {
    case 0:
      if (level.NumDroppingBomb() != 0) return false;
      level.RainBomb();
      return true;
    case 1:
      // An empty optional means there is no ball kind to replace; a ball that is a bomb already is
      // refused, so the booster is not used up for nothing.
      if (!loaded || *loaded == SphereKind::Bomb) return false;
      level.CreateBomb();
      return true;
    case 2:
      if (!loaded || *loaded == SphereKind::MultiColor) return false;
      level.CreateMultiColors();
      return true;
    case 3:
      if (!loaded || *loaded == SphereKind::Color) return false;
      level.CreateColor();
      return true;
    case 4:
      if (!GameState::IsNormal()) return false;
      level.Backward();
      return true;
    default:
      return false;
  }
}


FooterBooster& FooterBooster::Build(engine::GameObject& parent, engine::ArtLibrary* art, int id, float size,
                                    glm::vec2 position, glm::vec2 corner) {
  engine::RectTransform& root = LevelLook::Node(parent, "Booster" + std::to_string(id), {size, size}, position, corner);
  engine::GameObject& object = root.Object();
  // A dark dish under the picture catches the tap and shows the pressed look.
  auto& dish = object.AddComponent<engine::UiImage>();
  dish.tint = engine::Color::Rgb(0x1C0C34, 0.8f);
  dish.cornerRadius = size / 2;
  object.AddComponent<engine::Button>();
  engine::RectTransform& rim = LevelLook::Node(object, "Rim", {size, size}, {0, 0});
  auto& ring = rim.Object().AddComponent<engine::UiImage>();
  if (art) ring.sprite = LevelLook::Ring(96, 0.09f);
  // Without art the ring is given no sprite, so its tint is made fully transparent.
  ring.tint = engine::Color::Rgb(0xB89AF0, art ? 0.95f : 0);
  ring.raycastTarget = false;
  const bool known = id >= 0 && id < BOOSTER_COUNT;
  // The range check comes before the table lookup, so an unknown id gets an empty picture instead
  // of reading out of bounds.
  const std::string_view picture = known ? ShopDialog::BOOSTERS[static_cast<std::size_t>(id)].picture : "";
  LevelLook::Picture(object, "Picture", art && known ? art->GetSprite(picture) : engine::Sprite{},
                     {size * 0.72f, size * 0.72f}, {0, 0});
  engine::UiText& count = LevelLook::Badge(object, {size * 0.36f, size * 0.36f}, size * 0.44f);
  auto& number = count.Object().AddComponent<BoosterNumber>();
  number.boosterID = id;

  auto& booster = object.AddComponent<FooterBooster>();
  booster.boosterID = id;
  booster.boosterNumber = &number;
  return booster;
}
