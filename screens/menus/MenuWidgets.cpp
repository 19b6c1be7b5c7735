/*
 * Creates the shared pieces of menu scenes, from single nodes up to the whole frame. The smaller
 * builders rest on Node, which makes a placed child, and add images, buttons or labels to it.
 * Frame puts a scene together in a fixed order: event system, canvas, backdrop, root, dialog layer
 * and toast. It returns plain pointers to the canvas, the root and the dialog controller, which
 * the caller goes on filling.
 */
#include "screens/menus/MenuWidgets.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/fitting/CanvasRefiner.h"
#include "kit/fitting/Homebg.h"
#include "kit/widgets/BackgroundChanger.h"
#include "kit/widgets/CurrencyBallance.h"
#include "looks/menus/DialogTemplates.h"
#include "screens/menus/MenuDialogs.h"

namespace {

// The backdrops are 9:16 pictures; this size covers the widest (4:3, 480 units) and the
// tallest (20:9, 800 units) screens the game is laid out for.
constexpr glm::vec2 BACKDROP_SIZE{480, 853.33f};

}  // namespace

engine::RectTransform& MenuWidgets::Node(engine::GameObject& parent, const std::string& name, glm::vec2 size,
                                         glm::vec2 position, glm::vec2 anchor) {
  return engine::RectTransform::Child(parent, name, size, position, anchor);
}

engine::UiImage& MenuWidgets::Picture(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite,
                                      glm::vec2 size, glm::vec2 position, glm::vec2 anchor) {
  auto& image = Node(parent, name, size, position, anchor).Object().AddComponent<engine::UiImage>();
  image.sprite = sprite;
  image.preserveAspect = true;
  // Pictures are decoration, so they are kept out of hit testing and a tap on one reaches what
  // lies behind it.
  image.raycastTarget = false;
  return image;
}

engine::GameObject& MenuWidgets::IconButton(engine::GameObject& parent, const std::string& name,
                                            const engine::Sprite& icon, glm::vec2 position, glm::vec2 anchor) {
  // Unlike Picture, the image here stays a raycast target, since the button needs it to be hit.
  engine::GameObject& object = Node(parent, name, {ICON_BUTTON, ICON_BUTTON}, position, anchor).Object();
  object.AddComponent<engine::UiImage>().sprite = icon;
  object.AddComponent<engine::Button>();
  return object;
}

// Leaves hit testing at the image's default; a caller that wants taps to pass through turns it
// off, as RubyCounter does.
engine::UiImage& MenuWidgets::Plate(engine::GameObject& object, float corner) {
  auto& plate = object.AddComponent<engine::UiImage>();
  plate.tint = engine::Color::Rgb(0x1C0C34);
  plate.cornerRadius = corner;
  return plate;
}

engine::GameObject& MenuWidgets::RubyCounter(engine::GameObject& parent, engine::ArtLibrary& art, glm::vec2 position,
                                             glm::vec2 anchor) {
  engine::GameObject& pill = Node(parent, "Rubies", {104, 38}, position, anchor).Object();
  // A corner of 19 is half of the height of 38, which makes the ends full half circles. Change the
  // two together.
  Plate(pill, 19).raycastTarget = false;
  // The ruby spans x from -58 to -18 while the pill begins at -52, so it sticks out 6 units on the
  // left. The balance label, 64 wide around 14, begins at -18, right where the ruby ends.
  Picture(pill, "Ruby", art.GetSprite("icon/ruby"), {40, 40}, {-38, 1});
  engine::UiText& balance = DialogLook::Label(pill, "Balance", "", 20, {14, 0}, {64, 30});
  balance.alignH = engine::TextAlignH::Left;
  balance.autoShrink = true;
  balance.Object().AddComponent<CurrencyBallance>();
  return pill;
}

MenuFrame MenuWidgets::Frame(engine::Scene& scene, const std::string& name, const MenuSceneSetup& setup,
                             bool homeBackdrop) {
  // `setup.art` defaults to null but is dereferenced here unchecked, so the caller must set it. Of
  // `setup`, only the art and the dialogs are used here.
  engine::ArtLibrary& art = *setup.art;
  // First, so that a tap is handled before the rest of the frame looks at its effects.
  scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  MenuFrame frame;
  frame.canvas = &scene.CreateObject(name);
  frame.canvas->AddComponent<engine::Canvas>();

  engine::UiImage& backdrop =
      Picture(*frame.canvas, "Backdrop", art.GetSprite(BackgroundChanger::BACKDROPS[0]), BACKDROP_SIZE, {0, 0});
  // Undoes what Picture set: the backdrop has to fill its whole rectangle, with no bars at the
  // edges.
  backdrop.preserveAspect = false;
  auto& changer = backdrop.Object().AddComponent<BackgroundChanger>();
  changer.image = &backdrop;
  // Sprites and first levels are copied in the order of their constant lists, so entry i of one
  // belongs to entry i of the other; keep both lists in step.
  for (std::string_view picture : BackgroundChanger::BACKDROPS) changer.sprites.push_back(art.GetSprite(picture));
  changer.levelIndexes.assign(BackgroundChanger::BACKDROP_FIRST_LEVELS.begin(),
                              BackgroundChanger::BACKDROP_FIRST_LEVELS.end());
  if (homeBackdrop) backdrop.Object().AddComponent<Homebg>();

  // The 360 by 640 is a starting size, which the CanvasRefiner then adjusts to the screen.
  frame.root = &Node(*frame.canvas, "Root", {360, 640}, {0, 0}).Object();
  frame.root->AddComponent<CanvasRefiner>();

  frame.dialogs = &DialogLayer::Build(*frame.canvas);
  frame.dialogs->baseDialogs[static_cast<std::size_t>(DialogType::Settings)] = MenuDialogs::Settings(art);
  frame.dialogs->baseDialogs[static_cast<std::size_t>(DialogType::Rate)] = MenuDialogs::Rate(art);
  frame.dialogs->baseDialogs[static_cast<std::size_t>(DialogType::YesNo)] = DialogTemplates::YesNo(art);
  frame.dialogs->baseDialogs[static_cast<std::size_t>(DialogType::Ok)] = DialogTemplates::Ok(art);
  // This runs after the menu's own dialogs are in place, so a dialog from `setup` replaces the one
  // of the same type, while an empty entry leaves the menu's own standing.
  for (std::size_t i = 0; i < setup.dialogs.size(); ++i)
    if (setup.dialogs[i]) frame.dialogs->baseDialogs[i] = setup.dialogs[i];
  DialogLayer::AddToast(*frame.canvas);
  return frame;
}
