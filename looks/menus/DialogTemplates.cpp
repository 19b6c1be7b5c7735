/*
 * Builds the templates of the two generic dialogs. Each function fetches its sprites at once and
 * returns a lambda holding copies of them, so running the template later never goes back to the
 * art library. Inside, the dialog component is added first, because the panel, the text fields and
 * the button handlers are all tied to it.
 */
#include "looks/menus/DialogTemplates.h"

#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/OkDialog.h"
#include "kit/dialogs/YesNoDialog.h"

namespace {

// The buttons stand on the lower part of the panel.
constexpr float BUTTON_Y = -DialogLook::PANEL_SIZE.y * 0.3f;

}  // namespace

engine::Template DialogTemplates::YesNo(engine::ArtLibrary& art) {
  const engine::Sprite panel = art.GetSprite("ui/panel/dialog");
  const engine::Sprite yes = art.GetSprite("ui/button/green");
  const engine::Sprite no = art.GetSprite("ui/button/orange");
  return [panel, yes, no](engine::GameObject& root) {
    auto& dialog = root.AddComponent<YesNoDialog>();
    DialogLook::Panel(root, dialog, panel);
    dialog.title = &DialogLook::Title(root);
    dialog.message = &DialogLook::Message(root);
    // Half a button plus 10: used as -apart and +apart, it leaves a gap of 20 between the two
    // buttons, centred on x = 0.
    const float apart = DialogLook::BUTTON_SIZE.x / 2 + 10;
    DialogLook::LabelledButton(root, "No", "No", no, {-apart, BUTTON_Y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnNoClick();
    });
    DialogLook::LabelledButton(root, "Yes", "Yes", yes, {apart, BUTTON_Y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnYesClick();
    });
  };
}

engine::Template DialogTemplates::Ok(engine::ArtLibrary& art) {
  const engine::Sprite panel = art.GetSprite("ui/panel/dialog");
  const engine::Sprite ok = art.GetSprite("ui/button/green");
  return [panel, ok](engine::GameObject& root) {
    auto& dialog = root.AddComponent<OkDialog>();
    DialogLook::Panel(root, dialog, panel);
    dialog.title = &DialogLook::Title(root);
    dialog.message = &DialogLook::Message(root);
    DialogLook::LabelledButton(root, "Ok", "OK", ok, {0, BUTTON_Y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnOkClick();
    });
  };
}
