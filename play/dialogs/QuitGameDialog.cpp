/*
 * Asks whether to leave the game, and on yes calls the function installed in quitApplication. Both
 * buttons go through the base's answers, so Start only has to supply what yes does.
 */
#include "play/dialogs/QuitGameDialog.h"

#include <spdlog/spdlog.h>

#include "kit/dialogs/DialogLook.h"
#include "looks/art/ArtLibrary.h"

void QuitGameDialog::Start() {
  YesNoDialog::Start();
  onYesClick = [this] { Quit(); };
}

void QuitGameDialog::Quit() {
  // An empty function would throw when called, so it is tested first.
  if (quitApplication)
    quitApplication();
  else
    spdlog::warn("Nothing ends the application here; the game goes on");
}

engine::Template QuitGameDialog::Template(engine::ArtLibrary* art) {
  // Without an art library the sprites stay empty and the dialog is built all the same.
  const engine::Sprite panel = art ? art->GetSprite("ui/panel/dialog") : engine::Sprite{};
  const engine::Sprite yes = art ? art->GetSprite("ui/button/green") : engine::Sprite{};
  const engine::Sprite no = art ? art->GetSprite("ui/button/orange") : engine::Sprite{};
  return [=](engine::GameObject& root) {
    auto& dialog = root.AddComponent<QuitGameDialog>();
    constexpr glm::vec2 PANEL{300, 260};
    DialogLook::Panel(root, dialog, panel, PANEL);
    engine::UiText& title = DialogLook::Title(root, PANEL);
    title.text = "Quit";
    dialog.title = &title;
    WrappedText& message = DialogLook::Message(root, PANEL);
    message.text = "Do you really want to leave the game?";
    dialog.message = &message;
    const float apart = DialogLook::BUTTON_SIZE.x / 2 + 10;
    // The buttons sit 48 above the panel's lower edge: -260 / 2 + 48 = -82.
    const float y = -PANEL.y / 2 + 48;
    DialogLook::LabelledButton(root, "No", "No", no, {-apart, y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnNoClick();
    });
    DialogLook::LabelledButton(root, "Yes", "Yes", yes, {apart, y}).onClick.Subscribe(dialog, [d = &dialog] {
      d->OnYesClick();
    });
  };
}
