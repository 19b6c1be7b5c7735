/*
 * Builds the objects a map test needs, in two stages. The set-up hangs the dialog layer on the
 * canvas, over the fake camera, clock and recorders that the base fixture installs; the test then
 * asks for a map, which fills the shared content, holder and button pointers and hands back the
 * controller. Those pointers stay null or empty until then, and two small readers turn a button's
 * state into a star count or a locked flag.
 */
#pragma once
// A small level map: a content panel of a chosen height anchored at the bottom of the
// view, a holder of level buttons at chosen heights (each with its disc, number, stars and
// marker template, as the real map has them), and the dialog layer with a rate dialog and
// a shop with two tabs.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/dialogs/DialogLayer.h"
#include "kit/widgets/CButton.h"
#include "kit/widgets/TabBehaviour.h"
#include "screens/map/LevelButton.h"
#include "screens/map/MapController.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {

class MapTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    dialogs = &DialogLayer::Build(canvas->Object());
    dialogs->baseDialogs[static_cast<int>(DialogType::Rate)] = [](engine::GameObject& o) { o.AddComponent<Dialog>(); };
    dialogs->baseDialogs[static_cast<int>(DialogType::Settings)] = [](engine::GameObject& o) {
      o.AddComponent<Dialog>();
    };
    dialogs->baseDialogs[static_cast<int>(DialogType::Shop)] = [](engine::GameObject& o) {
      o.AddComponent<Dialog>();
      auto& tabs = o.AddComponent<TabBehaviour>();
      for (int i = 0; i < 2; ++i) {
        tabs.tabButtons.emplace_back(&o.GetScene().CreateObject("TabButton" + std::to_string(i), &o));
        tabs.tabContents.emplace_back(&o.GetScene().CreateObject("TabContent" + std::to_string(i), &o));
        tabs.selectedTabs.emplace_back(&o.GetScene().CreateObject("TabSelected" + std::to_string(i), &o));
      }
      // Tab 0 starts off while tab 1 stays as created, so a switch to tab 0 shows in both the
      // content and the selected object.
      tabs.tabContents[0]->SetActive(false);
      tabs.selectedTabs[0]->SetActive(false);
    };
  }

  // Buttons at `heights` above the content's bottom, in a content `contentHeight` tall;
  // the map controller wakes once everything exists.
  MapController& BuildMap(float contentHeight, const std::vector<float>& heights) {
    // Filled in by the builder below, which has to run before Instantiate returns, because the
    // last line dereferences it.
    MapController* built = nullptr;
    scene.Instantiate([&](engine::GameObject& root) {
      engine::GameObject& view = scene.CreateObject("View", &canvas->Object());
      engine::RectTransform::Of(view).Stretch();
      engine::GameObject& contentObject = scene.CreateObject("Content", &view);
      content = &engine::RectTransform::Of(contentObject);
      // Both anchors meet at the bottom centre, so sizeDelta is the panel's real size: a
      // contentHeight of 2000 gives 360 by 2000, growing upwards from the view's bottom edge.
      content->SetAnchors({0.5f, 0}, {0.5f, 0});
      content->pivot = {0.5f, 0};
      content->sizeDelta = {360, contentHeight};
      holder = &scene.CreateObject("LevelButtons", &contentObject);
      auto& holderRect = engine::RectTransform::Of(*holder);
      holderRect.Stretch();
      holderRect.pivot = {0.5f, 0};
      // A second call starts the list afresh and repoints content and holder, but the objects of
      // the earlier map are not destroyed here.
      buttons.clear();
      for (std::size_t i = 0; i < heights.size(); ++i) buttons.push_back(&AddButton(i, heights[i]));
      built = &root.AddComponent<MapController>();
      built->levelButtons = holder;
      built->content = content;
    });
    return *built;
  }

  // Needs holder to be set already, and leaves adding the result to buttons to the caller. Names
  // count from one, so index 0 becomes Level_1.
  LevelButton& AddButton(std::size_t index, float y) {
    engine::GameObject& object = scene.CreateObject("Level_" + std::to_string(index + 1), holder);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.sizeDelta = {60, 60};
    rect.SetAnchoredPosition({0, y});
    auto& disc = object.AddComponent<engine::UiImage>();
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject& numberObject = scene.CreateObject("Number", &object);
    auto& number = numberObject.AddComponent<engine::UiText>();
    engine::GameObject& stars = scene.CreateObject("Stars", &object);
    std::vector<engine::GameObject*> full;
    for (int s = 1; s <= 3; ++s) {
      full.push_back(&scene.CreateObject("Star" + std::to_string(s), &stars));
      full.back()->SetActive(false);
    }
    stars.SetActive(false);
    auto& look = object.AddComponent<CButton>();
    look.images = {&disc};
    look.activeSprites = {openSprite};
    look.inactiveSprites = {lockedSprite};
    look.button = &button;
    // The same text object serves as levelText below, so both components refer to one label.
    look.buttonText = &number;
    auto& level = object.AddComponent<LevelButton>();
    level.stars = &stars;
    level.star1 = full[0];
    level.star2 = full[1];
    level.star3 = full[2];
    level.levelText = &number;
    level.starEffect = [](engine::GameObject& marker) { marker.GetScene().CreateObject("MarkerPin", &marker); };
    return level;
  }

  // How many of a button's stars show.
  static int StarsShown(const LevelButton& button) {
    // The parent's flag decides first: with it off the answer is 0 whatever the stars say; with it
    // on, star1 and star2 active give 2.
    if (!button.stars->ActiveSelf()) return 0;
    return int(button.star1->ActiveSelf()) + int(button.star2->ActiveSelf()) + int(button.star3->ActiveSelf());
  }
  // Open takes both an active CButton and an interactable Button; if the two disagree, the level
  // counts as locked. The button must carry both components, since neither lookup is checked for
  // null.
  static bool Locked(const LevelButton& button) {
    return !button.GetComponent<CButton>()->IsActive() || !button.GetComponent<engine::Button>()->interactable;
  }

  DialogController* dialogs = nullptr;
  engine::RectTransform* content = nullptr;
  engine::GameObject* holder = nullptr;
  std::vector<LevelButton*> buttons;
  engine::Sprite openSprite = Named("open");
  engine::Sprite lockedSprite = Named("locked");
};

}  // namespace frontendtest
