#include "play/dialogs/GuideController.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/WrappedText.h"
#include "looks/art/ArtLibrary.h"
#include "play/level/LevelLook.h"

namespace {

struct Tip {
  std::string_view picture;
  std::string_view text;
};

// By Guide::Type.
constexpr std::array<Tip, Guide::TYPE_COUNT> TIPS{{
    {"ball/color/3", "Tap the cannon to swap your ball with the next one."},
    {"icon/booster/4", "No match for this ball? Fire it where no chain runs to get rid of it."},
    {"ball/color/3", "Tap the cannon to swap the ball you fire with the one waiting behind it."},
    {"ball/thunder", "A boss blocks the way! Hit it with your balls until its health bar is empty."},
    {"ball/black", "This boss shrugs off shots. Blow up the chain's black balls to wear it down."},
    {"ball/hidden", "Grey balls hide their colour. Explode a ball next to one to see what it is."},
    {"ball/fire", "A fire ball burns every ball of the colour it hits along its run."},
    {"ball/arrow", "Balloons drift across the field and catch your shots. Fire between them!"},
    {"ice/2", "Iced balls match nothing until the ice breaks. Explode their neighbours to crack it."},
    {"ice/3", "The ice boss loses a life each time a ball loses its last layer of ice."},
    {"ball/ghost", "This boss vanishes and pops up somewhere else. Hit it whenever it shows!"},
    {"ball/bomb", "Watch out: shots that hit your cannon stop it firing for a moment."},
    {"ball/timebomb", "Time bombs tick in the chain. Blow them up before their count runs out!"},
}};

constexpr glm::vec2 CARD{304, 92};

}  // namespace

void GuideController::Awake() { instance = this; }

void GuideController::OnDestroy() {
  if (instance == this) instance.Reset();
}

void GuideController::Refresh() {
  guides.clear();
  for (engine::GameObject* object : GetScene().Objects()) {
    if (object->IsDestroyed()) continue;
    for (Guide* guide : object->GetComponents<Guide>())
      if (guide->IsActiveAndEnabled()) guides.emplace_back(guide);
  }
}

void GuideController::Show(Guide::Type type) {
  Refresh();
  for (const auto& guide : guides)
    if (guide && guide->type == type) guide->Show();
}

bool GuideController::IsShowing(Guide::Type type) const {
  for (const auto& guide : guides)
    if (guide && guide->type == type) return guide->IsShowing();
  return false;
}

void GuideController::Done(Guide::Type type) {
  Refresh();
  for (const auto& guide : guides)
    if (guide && guide->type == type) guide->Done();
}

void GuideController::ShowForLevel(int level, const Attacks* content) {
  const std::optional<Guide::Type> type = Guide::ForLevel(level);
  if (!type || (content && !Guide::Fits(*type, *content))) return;
  Show(*type);
  Nimbrel::Utils::ShowTip(level);
}

GuideController& GuideController::Build(engine::GameObject& parent, engine::ArtLibrary* art) {
  engine::GameObject& root = LevelLook::Node(parent, "Tips", CARD, {0, 40}).Object();
  auto& controller = root.AddComponent<GuideController>();
  for (int i = 0; i < Guide::TYPE_COUNT; ++i) {
    const auto type = static_cast<Guide::Type>(i);
    const Tip& tip = TIPS[static_cast<std::size_t>(i)];
    engine::GameObject& holder =
        LevelLook::Node(root, std::string("Tip_") + std::string(Guide::TypeName(type)), CARD, {0, 0}).Object();
    auto& guide = holder.AddComponent<Guide>();
    guide.type = type;
    // The swap tip waits for the player to touch the cannon; the others go by themselves.
    guide.autoHideAfterTime = type == Guide::Type::SwitchBalls ? Guide::STAYS : TIP_SECONDS;

    // The card itself takes the tap that puts it away.
    engine::UiImage& card = LevelLook::Plate(holder, "Content", CARD, {0, 0}, engine::Color::Rgb(0x1C0C34, 0.9f),
                                             engine::Color::Rgb(0xFFD966, 0.95f));
    card.raycastTarget = true;
    engine::GameObject& content = card.Object();
    content.AddComponent<engine::Button>().onClick.Subscribe(guide, [g = &guide] { g->Done(); });
    LevelLook::Plate(content, "Dish", {60, 60}, {-CARD.x / 2 + 40, 0}, engine::Color::Rgb(0x3A1E6A),
                     engine::Color::Rgb(0xFFD966, 0.5f));
    LevelLook::Picture(content, "Picture", art ? art->GetSprite(tip.picture) : engine::Sprite{}, {48, 48},
                       {-CARD.x / 2 + 40, 0});
    auto& text =
        LevelLook::Node(content, "Text", {CARD.x - 96, CARD.y - 26}, {30, 8}).Object().AddComponent<WrappedText>();
    text.text = std::string(tip.text);
    text.height = 15;
    text.color = DialogLook::TEXT_COLOR;
    text.style.size = 40;
    text.style.weight = engine::FontWeight::Bold;
    text.alignH = engine::TextAlignH::Left;
    engine::UiText& hint =
        DialogLook::Label(content, "Hint", "Tap to close", 10, {30, -CARD.y / 2 + 12}, {CARD.x - 96, 14});
    hint.color = LevelLook::GOLD;
    hint.alignH = engine::TextAlignH::Left;
    content.SetActive(false);
    guide.content = &content;
  }
  return controller;
}
