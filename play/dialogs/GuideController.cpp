/*
 * Builds the tips of the play scene and runs them. Build puts one holder per Guide::Type under a
 * root that also carries the controller and the lesson. When a level starts, ShowForLevel hands
 * over to the lesson or picks a tip, and Show collects the scene's guides again before bringing it
 * up. Update then reads that collected list each frame and passes the hold on to
 * SphereController::isPausing.
 */
#include "play/dialogs/GuideController.h"

#include <array>
#include <string>
#include <string_view>

#include "chain/SphereController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/store/NimbrelUtils.h"
#include "kit/widgets/WrappedText.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/HandArt.h"
#include "play/dialogs/FirstLevelLesson.h"
#include "play/dialogs/GuideHand.h"
#include "play/level/LevelLook.h"

namespace {

// The picture is a sprite name for the card. It is empty for the lesson's guides, since TipHand
// draws the hand instead.
struct Tip {
  std::string_view picture;
  std::string_view text;
};

// By Guide::Type. The lesson's guides (SwitchBalls, TapToShoot) show their words as the
// hand's caption.
constexpr std::array<Tip, Guide::TYPE_COUNT> TIPS{{
    {"", "Tap the cannon to swap"},
    {"icon/booster/4", "No match for this ball? Fire it where no chain runs to get rid of it."},
    {"ball/color/3", "Tap the cannon to swap the ball you fire with the one waiting behind it."},
    {"ball/thunder", "A boss blocks the way! Hit it with your balls until its health bar is empty."},
    {"ball/color/2", "The green boss loses a life to every ball that hits it. Aim through the gaps in the chain!"},
    {"ball/hidden", "Grey balls hide their colour. Explode a ball next to one to see what it is."},
    {"ball/fire", "A fire ball burns every ball of the colour it hits along its run."},
    {"ball/arrow", "Balloons drift across the field and catch your shots. Fire between them!"},
    {"ice/2", "Iced balls match nothing until the ice breaks. Explode their neighbours to crack it."},
    {"ice/3", "The ice boss loses a life each time a ball loses its last layer of ice."},
    {"ball/ghost", "This boss vanishes and pops up somewhere else. Watch its bar: what you clear from the chain wears it down!"},
    {"ball/ghost", "This boss loses a life each time you destroy a ghost ball or a time bomb."},
    {"ball/timebomb", "Time bombs tick in the chain. Blow them up before their count runs out!"},
    {"", "Tap to shoot"},
}};

constexpr glm::vec2 CARD{304, 92};
constexpr glm::vec2 CARD_PLACE{0, 40};
constexpr engine::Color SHADE = engine::Color::Rgb(0x000000, 0.3f);
constexpr glm::vec2 HAND{63, 84};
constexpr glm::vec2 CAPTION{236, 32};

// Where each guide of the lesson points, and from which side its hand comes: up-left at
// the chain from below, down-left at the cannon from above.
struct Pointing {
  GuideHand::Target target;
  float angle;
};

// The result also tells the lesson's guides from the level tips: Build makes a hand where there is
// a Pointing and a card where there is none.
std::optional<Pointing> PointingOf(Guide::Type type) {
  if (type == Guide::Type::TapToShoot) return Pointing{GuideHand::Target::Chain, 30};
  if (type == Guide::Type::SwitchBalls) return Pointing{GuideHand::Target::Cannon, 150};
  return std::nullopt;
}

// Stretch makes the node cover its parent, which lets the shade of a card take taps across the
// whole interface.
engine::GameObject& Filling(engine::GameObject& parent, const std::string& name) {
  engine::RectTransform& node = LevelLook::Node(parent, name, CARD, {0, 0});
  node.Stretch();
  return node.Object();
}

// A level's tip: the card, over a shade that takes any tap on the screen and puts it away.
engine::GameObject& TipCard(engine::GameObject& holder, Guide& guide, const Tip& tip, engine::ArtLibrary* art) {
  engine::GameObject& content = Filling(holder, "Content");
  engine::GameObject& shade = Filling(content, "Shade");
  auto& dim = shade.AddComponent<engine::UiImage>();
  dim.tint = SHADE;
  dim.raycastTarget = true;
  // Closes this guide directly rather than by type, so the list of guides is not collected again.
  shade.AddComponent<engine::Button>().onClick.Subscribe(guide, [g = &guide] { g->Done(); });

  engine::GameObject& card =
      LevelLook::Plate(content, "Card", CARD, CARD_PLACE, engine::Color::Rgb(0x1C0C34, 0.94f),
                       engine::Color::Rgb(0xFFD966, 0.95f))
          .Object();
  // The centre lies at -304 / 2 + 40 = -112, so the 60 wide dish spans -142 to -82, 10 in from the
  // card's left edge. The picture shares this centre.
  LevelLook::Plate(card, "Dish", {60, 60}, {-CARD.x / 2 + 40, 0}, engine::Color::Rgb(0x3A1E6A),
                   engine::Color::Rgb(0xFFD966, 0.5f));
  LevelLook::Picture(card, "Picture", art ? art->GetSprite(tip.picture) : engine::Sprite{}, {48, 48},
                     {-CARD.x / 2 + 40, 0});
  // 208 wide around x = 30, the words span -74 to 134 and start 8 right of the dish. 66 high
  // around y = 8, they end at -25, just above the hint, whose top is at -27.
  auto& text = LevelLook::Node(card, "Text", {CARD.x - 96, CARD.y - 26}, {30, 8}).Object().AddComponent<WrappedText>();
  text.text = std::string(tip.text);
  text.height = 15;
  text.color = DialogLook::TEXT_COLOR;
  text.style.size = 40;
  text.style.weight = engine::FontWeight::Bold;
  text.alignH = engine::TextAlignH::Left;
  engine::UiText& hint =
      DialogLook::Label(card, "Hint", "Tap anywhere to play on", 10, {30, -CARD.y / 2 + 12}, {CARD.x - 96, 14});
  hint.color = LevelLook::GOLD;
  hint.alignH = engine::TextAlignH::Left;
  return content;
}

// A lesson's guide: the hand on its target and the caption beyond its wrist.
engine::GameObject& TipHand(engine::GameObject& holder, const Tip& tip, Pointing pointing, engine::ArtLibrary* art) {
  engine::GameObject& content = Filling(holder, "Content");
  auto& pointer = content.AddComponent<GuideHand>();
  pointer.target = pointing.target;
  pointer.angle = pointing.angle;
  // 84 + 32 = 116 to the caption's centre. With the hand upright, the 32 high caption begins 100
  // from the fingertip, past the 84 of the picture.
  pointer.captionDistance = HAND.y + CAPTION.y;

  engine::UiImage& caption = LevelLook::Plate(content, "Caption", CAPTION, {0, 0}, LevelLook::PLATE, LevelLook::GOLD);
  LevelLook::FieldText(caption.Object(), "Text", std::string(tip.text), 17, CAPTION - glm::vec2(16, 4), {0, 0}).autoShrink =
      true;
  engine::UiImage& hand =
      LevelLook::Picture(content, "Hand", art ? art->GetSprite("ui/hand") : engine::Sprite{}, HAND, {0, 0});
  // The hand turns and is placed about its fingertip.
  engine::RectTransform::Of(hand.Object()).pivot = {engine::HandArt::FINGERTIP.x, 1 - engine::HandArt::FINGERTIP.y};
  // GuideHand moves both nodes every frame while it has a target, so the zero positions given
  // above are only where they start.
  pointer.hand = &hand.Object();
  pointer.caption = &caption.Object();
  return content;
}

}  // namespace

void GuideController::Awake() { instance = this; }

void GuideController::OnDestroy() {
  // If another controller has taken the place since, its reference is kept.
  if (instance == this) instance.Reset();
}

void GuideController::Update() {
  // Set again on every frame of the hold, so the chains stay still even if other code clears the
  // flag meanwhile.
  if (IsHoldingChains()) {
    SphereController::isPausing = true;
    holding_ = true;
  } else if (holding_) {
    // holding_ marks a pause that came from a tip, so the flag is released once, after the last
    // holding tip goes. With endPausedTime at 12 and the tip closed at 10, isPausing stays true
    // here and is left to the pause item.
    holding_ = false;
    // A pause item taken meanwhile keeps its own time.
    if (engine::Time::time >= SphereController::endPausedTime) SphereController::isPausing = false;
  }
}

// Looks only at the guides last collected, so it is false until the first Show or Done fills the
// list.
bool GuideController::IsHoldingChains() const {
  for (const auto& guide : guides)
    if (guide && guide->holdsChain && guide->IsShowing()) return true;
  return false;
}

// Searches the whole scene, not just this object's children, and drops guides that are destroyed,
// inactive or disabled.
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

// Searches the children directly, so it works before guides has been filled. The lesson needs that
// to subscribe to onDone before it calls Show, and it skips a step for which this returns null.
Guide* GuideController::Placed(Guide::Type type) const {
  for (Guide* guide : Object().GetComponentsInChildren<Guide>(true))
    if (guide->type == type) return guide;
  return nullptr;
}

void GuideController::ShowForLevel(int level, const Attacks* content) {
  // Level 1 never reaches the table, and its tip flag is stored only if the lesson had a step to
  // show.
  if (level == FirstLevelLesson::LEVEL) {
    FirstLevelLesson* lesson = GetComponent<FirstLevelLesson>();
    if (lesson && lesson->Begin(*this)) Nimbrel::Utils::ShowTip(level);
    return;
  }
  const std::optional<Guide::Type> type = Guide::ForLevel(level);
  // Without content the table alone decides. With it, level 20 gets bossxanh only if a
  // "BossManager" is among its scene objects; otherwise nothing is shown and no flag is stored.
  if (!type || (content && !Guide::Fits(*type, *content))) return;
  Show(*type);
  Nimbrel::Utils::ShowTip(level);
}

GuideController& GuideController::Build(engine::GameObject& parent, engine::ArtLibrary* art) {
  engine::GameObject& root = Filling(parent, "Tips");
  auto& controller = root.AddComponent<GuideController>();
  // Must sit on the controller's own object, where ShowForLevel looks for it with GetComponent.
  root.AddComponent<FirstLevelLesson>();
  // The index serves as both the enum value and the place in TIPS, so a new type needs its row at
  // the same position.
  for (int i = 0; i < Guide::TYPE_COUNT; ++i) {
    const auto type = static_cast<Guide::Type>(i);
    const Tip& tip = TIPS[static_cast<std::size_t>(i)];
    engine::GameObject& holder = Filling(root, std::string("Tip_") + std::string(Guide::TypeName(type)));
    auto& guide = holder.AddComponent<Guide>();
    guide.type = type;
    const std::optional<Pointing> pointing = PointingOf(type);
    // The lesson holds the chain only until the first shot; a level's tip while it shows.
    guide.holdsChain = !pointing || type == Guide::Type::TapToShoot;
    engine::GameObject& content = pointing ? TipHand(holder, tip, *pointing, art) : TipCard(holder, guide, tip, art);
    // Only the content is switched off. The Guide sits on the holder, which stays active, because
    // Refresh skips inactive guides and Show could not find it otherwise.
    content.SetActive(false);
    guide.content = &content;
  }
  return controller;
}
