#include "app/gallery/GalleryAdverts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/dialogs/DialogLook.h"
#include "services/AdvertSettings.h"
#include "services/OwnAdvertCard.h"

namespace app {
namespace {

// A card's frame: the card with a margin of the shade around it.
constexpr glm::vec2 FRAME{320, 390};
constexpr float CARD_SCALE = 0.55f;
constexpr float CAPTION_HEIGHT = 13;
// A count that is over by the page's first step.
constexpr double MOMENT = 0.001;

engine::GameObject& Frame(engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 at, float scale) {
  engine::GameObject& frame = parent.GetScene().CreateObject(name, &parent);
  auto& rect = engine::RectTransform::Of(frame);
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(at);
  frame.SetLocalScale(scale);
  return frame;
}

// A card made under a frame fills it, as it fills the screen in play.
void Fill(OwnAdvertCard& card) { engine::RectTransform::Of(card.Object()).Stretch(); }

void Caption(engine::GameObject& canvas, const std::string& text, glm::vec2 at) {
  DialogLook::Label(canvas, "Caption " + text, text, CAPTION_HEIGHT, at, {340, 20});
}

}  // namespace

void BuildAdvertsPage(engine::GameObject& page, engine::ArtLibrary& art) {
  engine::GameObject& canvas = page.GetScene().CreateObject("Adverts canvas", &page);
  canvas.AddComponent<engine::Canvas>();

  Caption(canvas, "banner (true size)", {0, 262});
  Fill(OwnAdvertCard::Banner(Frame(canvas, "Banner frame", {engine::Canvas::DESIGN_WIDTH, 60}, {0, 220}, 1), &art,
                             OwnAdvertCard::FeatureAt(0)));

  const float half = FRAME.x * CARD_SCALE / 2 + 2;
  Caption(canvas, "interstitial", {-half, 160});
  Fill(OwnAdvertCard::Card(Frame(canvas, "Interstitial frame", FRAME, {-half, 40}, CARD_SCALE), &art, "Chainburst",
                           OwnAdvertCard::FeatureAt(1), 0));
  Caption(canvas, "rewarded, counting", {half, 160});
  Fill(OwnAdvertCard::Card(Frame(canvas, "Rewarded frame", FRAME, {half, 40}, CARD_SCALE), &art, "Watch and win",
                           OwnAdvertCard::FeatureAt(2), AdvertSettings{}.videoSeconds));
  // The same video once its count is over: the reward said, the button back to Close.
  Caption(canvas, "rewarded, watched", {0, -80});
  Fill(OwnAdvertCard::Card(Frame(canvas, "Watched frame", FRAME, {0, -200}, CARD_SCALE), &art, "Watch and win",
                           OwnAdvertCard::FeatureAt(3), MOMENT));
}

}  // namespace app
