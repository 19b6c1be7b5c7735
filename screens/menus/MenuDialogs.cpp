/*
 * Makes the settings and rating dialogs as templates: functions that fill an empty root object
 * with a dialog component, a panel, a title and buttons. The sprites are fetched when the template
 * is made, while the widgets are created each time the template runs on a root. Settings builds
 * its rows from a label helper and a switch helper, and its aim guide switch reads the stored
 * choice on start and writes it back on each click. Button clicks are passed on to the dialog
 * component, which does the actual work.
 */
#include "screens/menus/MenuDialogs.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/RateDialog.h"
#include "kit/store/AimGuideSwitch.h"
#include "kit/widgets/ButtonMusicToggle.h"
#include "kit/widgets/ButtonSoundToggle.h"
#include "looks/menus/ColorBlindAid.h"
#include "looks/menus/MenuArt.h"

namespace {

// The positions below derive from the panel's size and are measured from its centre, so they
// follow a change of PANEL_SIZE; the row heights and the pixel-like margins do not.
constexpr glm::vec2 PANEL = DialogLook::PANEL_SIZE;
constexpr float BUTTON_Y = -PANEL.y * 0.3f;
// The label's left edge, 34 units in from the panel's left side. SWITCH_X is a centre instead, 70
// units in from the right side.
constexpr float ROW_LEFT = -PANEL.x / 2 + 34;
constexpr float SWITCH_X = PANEL.x / 2 - 70;
// The settings' rows, top to bottom, between the title ribbon and the OK button.
constexpr float ROW_Y[] = {90, 46, 2, -42};

// A setting's name on the left of its row.
void RowLabel(engine::GameObject& root, const std::string& name, const std::string& text, float y) {
  // The label is placed by its centre, so half of its 150 width is added to bring its left edge to
  // ROW_LEFT. A change of the width needs the 75 changed with it.
  engine::UiText& label = DialogLook::Label(root, name + "Label", text, 19, {ROW_LEFT + 75, y}, {150, 34});
  label.alignH = engine::TextAlignH::Left;
  label.autoShrink = true;
}

// The switch of a row, drawn with the on and off pictures.
template <class Toggle>
Toggle& RowSwitch(engine::GameObject& root, const std::string& name, float y) {
  engine::GameObject& object = root.GetScene().CreateObject(name, &root);
  auto& rect = engine::RectTransform::Of(object);
  rect.sizeDelta = glm::vec2(MenuArt::SWITCH_WIDTH, MenuArt::SWITCH_HEIGHT) * 100.0f;
  rect.SetAnchoredPosition({SWITCH_X, y});
  // The off picture is only the starting look; the toggle gets both pictures below and picks
  // between them by its state.
  object.AddComponent<engine::UiImage>().sprite = MenuArt::Switch(false);
  object.AddComponent<engine::Button>();
  // Toggle must have `on` and `off` sprites. It is added after the image and the button, so both
  // are already on the object when it arrives.
  auto& toggle = object.AddComponent<Toggle>();
  toggle.on = MenuArt::Switch(true);
  toggle.off = MenuArt::Switch(false);
  return toggle;
}

}  // namespace

// The base class starts first, then the switch takes the stored setting, so it opens showing what
// was last chosen.
void ButtonAimGuideToggle::Start() {
  TButton::Start();
  SetIsOn(AimGuideSwitch::IsEnabled());
}

// The base click comes first because isOn is read after it: what gets stored is the state the
// click leaves behind.
void ButtonAimGuideToggle::OnButtonClick() {
  TButton::OnButtonClick();
  AimGuideSwitch::SetEnabled(isOn);
}

engine::Template MenuDialogs::Settings(engine::ArtLibrary& art) {
  const engine::Sprite panel = art.GetSprite("ui/panel/dialog");
  const engine::Sprite ok = art.GetSprite("ui/button/green");
  // The sprites are captured by value, so the template can run long after this call without
  // touching the `art` reference.
  return [panel, ok](engine::GameObject& root) {
    auto& dialog = root.AddComponent<Dialog>();
    DialogLook::Panel(root, dialog, panel);
    engine::UiText& title = DialogLook::Title(root);
    title.text = "Settings";
    dialog.title = &title;
    // Each label shares its ROW_Y entry with the switch after it; a new row needs an entry of its
    // own there.
    RowLabel(root, "Music", "Music", ROW_Y[0]);
    RowSwitch<ButtonMusicToggle>(root, "MusicSwitch", ROW_Y[0]);
    RowLabel(root, "Sound", "Sound", ROW_Y[1]);
    RowSwitch<ButtonSoundToggle>(root, "SoundSwitch", ROW_Y[1]);
    RowLabel(root, "Symbols", "Colour symbols", ROW_Y[2]);
    RowSwitch<ButtonColorBlindToggle>(root, "SymbolsSwitch", ROW_Y[2]);
    RowLabel(root, "AimGuide", "Aim guide", ROW_Y[3]);
    RowSwitch<ButtonAimGuideToggle>(root, "AimGuideSwitch", ROW_Y[3]);
    DialogLook::LabelledButton(root, "Ok", "OK", ok, {0, BUTTON_Y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnCloseButtonClick();
    });
  };
}

// Works like Settings, but on a RateDialog, whose OpenFanPage, OnNoClick and OnYesClick the three
// buttons call.
engine::Template MenuDialogs::Rate(engine::ArtLibrary& art) {
  const engine::Sprite panel = art.GetSprite("ui/panel/dialog");
  const engine::Sprite yes = art.GetSprite("ui/button/green");
  const engine::Sprite no = art.GetSprite("ui/button/orange");
  const engine::Sprite star = art.GetSprite("ui/star/full");
  const engine::Sprite like = art.GetSprite("ui/button/blue");
  return [panel, yes, no, star, like](engine::GameObject& root) {
    auto& dialog = root.AddComponent<RateDialog>();
    DialogLook::Panel(root, dialog, panel);
    engine::UiText& title = DialogLook::Title(root);
    title.text = "Enjoying it?";
    dialog.title = &title;
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& icon = root.GetScene().CreateObject("Star" + std::to_string(i + 1), &root);
      auto& rect = engine::RectTransform::Of(icon);
      rect.sizeDelta = {38, 38};
      // A gentle arch: the middle star highest.
      const float x = static_cast<float>(i - 2);
      // x runs from -2 to 2, so the stars stand 44 apart and drop with the square of the distance
      // from the middle: star 1 lands at (-88, 64), star 2 at (-44, 76) and star 3 at (0, 80).
      rect.SetAnchoredPosition({x * 44, 80 - x * x * 4});
      auto& image = icon.AddComponent<engine::UiImage>();
      image.sprite = star;
      image.preserveAspect = true;
      image.raycastTarget = false;
    }
    WrappedText& message = DialogLook::Message(root);
    engine::RectTransform::Of(message.Object()).sizeDelta = {PANEL.x - 56, 84};
    engine::RectTransform::Of(message.Object()).SetAnchoredPosition({0, 10});
    message.text = "If you like Chainburst, please rate it in the store. It helps a lot!";
    dialog.message = &message;
    // The social page: a smaller button between the message and the answers, which leaves
    // the question open.
    DialogLook::LabelledButton(root, "Like", "Visit our page", like, {0, BUTTON_Y + 44}, {150, 30})
        .onClick.Subscribe(dialog, [d = &dialog] { d->OpenFanPage(); });
    // Half a button plus 10 on either side of the centre leaves a gap of 20 between the two
    // answers, whatever BUTTON_SIZE is.
    const float apart = DialogLook::BUTTON_SIZE.x / 2 + 10;
    DialogLook::LabelledButton(root, "No", "Later", no, {-apart, BUTTON_Y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnNoClick();
    });
    DialogLook::LabelledButton(root, "Yes", "Rate", yes, {apart, BUTTON_Y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnYesClick();
    });
  };
}
