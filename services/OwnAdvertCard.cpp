/*
 * Builds the game's own adverts out of UI objects: a thin banner strip, and a full-screen card
 * that may carry a countdown to a reward. Banner and Card each create a canvas under the host and
 * put the OwnAdvertCard component on it, so removing that object takes the whole advert away. On a
 * card, Update runs the countdown and reports its end through onCompleted, ShowCount keeps the
 * texts in step, and Close reports through onClose. The banner's height is followed every frame by
 * a separate component, BannerBand.
 */
#include "services/OwnAdvertCard.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/widgets/WrappedText.h"
#include "looks/art/ArtLibrary.h"
#include "play/level/SafeField.h"
#include "services/OwnAdvertProvider.h"

namespace {

constexpr glm::vec2 CARD_SIZE{300, 360};
constexpr float BANNER_HEIGHT = 50;
// A strip lower than this would be unreadable: with less room the banner stays hidden.
constexpr float MIN_BANNER_HEIGHT = 34;

// Keeps the strip in the band between the screen's top and the HUD's header, so it never
// covers the play field or the HUD's buttons; it shrinks to a narrower band and hides where
// there is none. A scene without the HUD gives it its full height.
class BannerBand : public engine::Component {
 public:
  explicit BannerBand(engine::RectTransform& strip) : strip_(&strip) {}
  void LateUpdate() override {
    engine::RectTransform* strip = strip_.Get();
    if (!strip) return;
    // Starts from the full height, which stays if there is no header band or no camera.
    float room = BANNER_HEIGHT;
    const engine::Rect header = SafeField::Band(GetScene(), SafeField::HEADER);
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    if (header.height > 0 && camera) {
      const engine::Rect view = camera->VisibleWorld(engine::Screen::Size());
      // World y points up, so this is the gap between the top of the view and the top of the
      // header, turned into canvas units. A view from -5 with height 10 and a header ending at 4.6
      // leave 0.4 world units.
      room = (view.y + view.height - (header.y + header.height)) * engine::Canvas::UNITS_PER_WORLD_UNIT;
    }
    const float height = std::min(BANNER_HEIGHT, room);
    strip->sizeDelta.y = height;
    // A room of 80 gives a strip of 50, a room of 40 gives 40, and a room of 30 hides it. Only the
    // strip is switched off, not the root this component sits on, so a later frame can show it
    // again.
    strip->Object().SetActive(height >= MIN_BANNER_HEIGHT);
  }

 private:
  engine::Ref<engine::RectTransform> strip_;
};

const std::array<OwnAdvertCard::Feature, 4> FEATURES = {{
    {"Five bosses wait along the map. Can you beat them all?", "shot/fire"},
    {"Boosters clear a chain in one shot: find them in the shop.", "icon/booster/1"},
    {"Three stars on every level? Replay and chase them.", "ui/star/full"},
    {"Match the colours fast: combos score more.", "ball/multicolor"},
}};

engine::Sprite SpriteOf(engine::ArtLibrary* art, std::string_view name) {
  // Without an art library the sprite is empty, so an advert can still be built.
  return art ? art->GetSprite(name) : engine::Sprite{};
}

engine::GameObject& AddCanvas(engine::GameObject& host, const std::string& name) {
  engine::GameObject& root = host.GetScene().CreateObject(name, &host);
  root.AddComponent<engine::Canvas>().sortingOrder = OwnAdvertProvider::CARD_SORTING_ORDER;
  return root;
}

engine::GameObject& Node(engine::GameObject& parent, const std::string& name) {
  return parent.GetScene().CreateObject(name, &parent);
}

}  // namespace

const OwnAdvertCard::Feature& OwnAdvertCard::FeatureAt(long index) {
  // The index wraps, so a caller can simply count up: 5 gives entry 1. Even -1 works and gives
  // entry 3, because the number of entries divides the range of size_t.
  return FEATURES[static_cast<std::size_t>(index) % FEATURES.size()];
}

OwnAdvertCard& OwnAdvertCard::Banner(engine::GameObject& host, engine::ArtLibrary* art, const Feature& feature) {
  engine::GameObject& root = AddCanvas(host, "AdvertBanner");
  auto& card = root.AddComponent<OwnAdvertCard>();
  engine::GameObject& strip = Node(root, "Strip");
  auto& rect = engine::RectTransform::Of(strip);
  // Anchored along the whole top edge with the pivot at its top, so a change of height moves only
  // the lower edge.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, BANNER_HEIGHT};
  auto& plate = strip.AddComponent<engine::UiImage>();
  plate.tint = engine::Color::Rgb(0x2A1046, 0.92f);
  // Touches pass through the strip to whatever lies under it.
  plate.raycastTarget = false;
  engine::UiImage& ruby = strip.GetScene().CreateObject("Icon", &strip).AddComponent<engine::UiImage>();
  ruby.sprite = SpriteOf(art, "icon/ruby");
  ruby.preserveAspect = true;
  ruby.raycastTarget = false;
  auto& iconRect = engine::RectTransform::Of(ruby.Object());
  iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  iconRect.sizeDelta = {34, 34};
  iconRect.SetAnchoredPosition({28, 0});
  DialogLook::Label(strip, "Text", "Chainburst: " + feature.text, 13, {18, 0}, {300, 40}).autoShrink = true;
  // Run once at once, so the strip has its right height before its first frame instead of starting
  // at full size.
  root.AddComponent<BannerBand>(rect).LateUpdate();
  return card;
}

// A countdown above 0 makes a rewarded card, which completes when the time runs out. With 0 or
// less the card is complete from the start, shows no count, and never calls onCompleted.
OwnAdvertCard& OwnAdvertCard::Card(engine::GameObject& host, engine::ArtLibrary* art, const std::string& title,
                                   const Feature& feature, double countdown) {
  engine::GameObject& root = AddCanvas(host, "AdvertCard");
  auto& card = root.AddComponent<OwnAdvertCard>();
  engine::GameObject& shade = Node(root, "Shade");
  engine::RectTransform::Of(shade).Stretch();
  // The shade takes every touch, so nothing under the card is pressed meanwhile.
  shade.AddComponent<engine::UiImage>().tint = engine::Color::Rgb(0x0A0418, 0.85f);

  engine::GameObject& panel = Node(root, "Panel");
  engine::RectTransform::Of(panel).sizeDelta = CARD_SIZE;
  auto& face = panel.AddComponent<engine::UiImage>();
  face.sprite = SpriteOf(art, "ui/panel/dialog");
  // Only the look of the panel; the shade behind it already stops the touches.
  face.raycastTarget = false;
  DialogLook::Title(panel, CARD_SIZE).text = title;
  engine::UiImage& icon = Node(panel, "Icon").AddComponent<engine::UiImage>();
  icon.sprite = SpriteOf(art, feature.icon);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  engine::RectTransform::Of(icon.Object()).sizeDelta = {90, 90};
  engine::RectTransform::Of(icon.Object()).SetAnchoredPosition({0, 66});
  // The line wraps between the icon and the countdown rather than shrinking onto one line.
  WrappedText& message = DialogLook::Message(panel, CARD_SIZE);
  message.text = feature.text;
  message.height = 17;
  auto& messageRect = engine::RectTransform::Of(message.Object());
  messageRect.sizeDelta = {250, 64};
  messageRect.SetAnchoredPosition({0, -14});
  // Made empty because ShowCount fills it at the end, once the state is set.
  card.count_ = &DialogLook::Label(panel, "Countdown", "", 18, {0, -84}, {240, 30});

  engine::Button& close =
      DialogLook::LabelledButton(panel, "Close", "Close", SpriteOf(art, "ui/button/orange"), {0, -134}, {150, 46});
  // The label is found by its name; if there is none, closeLabel_ stays unset and ShowCount leaves
  // it out.
  if (engine::GameObject* label = close.Object().FindChild("Label"))
    card.closeLabel_ = label->GetComponent<engine::UiText>();
  close.onClick.Subscribe(card, [c = &card] { c->Close(); });

  card.left_ = countdown;
  card.counting_ = countdown > 0;
  // Remembers that the card began with a countdown. counting_ turns false at the end, and
  // ShowCount still has to tell an earned reward from a card that had none.
  card.pays_ = card.counting_;
  card.completed_ = !card.counting_;
  card.ShowCount();
  return card;
}

void OwnAdvertCard::Update() {
  // A closed card stops counting, so a skipped countdown can't complete afterwards.
  if (!counting_ || closed_) return;
  left_ -= engine::Time::deltaTime;
  if (left_ <= 0) {
    left_ = 0;
    // Both flags change before the callback, so a listener sees the card as completed, and the
    // test at the top keeps it from being called twice.
    counting_ = false;
    completed_ = true;
    if (onCompleted) onCompleted();
  }
  ShowCount();
}

void OwnAdvertCard::ShowCount() {
  if (!count_) return;
  if (counting_) {
    // Rounded up, so 4.2 shows 5 and 0.3 shows 1; the text does not reach 0 while the card still
    // counts.
    count_->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left_))) + " s";
    // The button closes the card during the countdown too, but then without the reward, so it is
    // named for that.
    if (closeLabel_) closeLabel_->text = "Skip";
  } else {
    count_->text = pays_ ? "Reward earned!" : "";
    if (closeLabel_) closeLabel_->text = "Close";
  }
}

void OwnAdvertCard::Close() {
  if (closed_) return;
  // Set before anything else, so a second press, or a Close called from onClose, does nothing.
  closed_ = true;
  Remove();
  if (onClose) onClose();
}

// Takes the advert away without calling onClose, unlike Close.
void OwnAdvertCard::Remove() { GetScene().Destroy(Object()); }
