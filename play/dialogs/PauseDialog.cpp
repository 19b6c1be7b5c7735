/*
 * Builds the pause dialog and runs its answers. Start copies the stored sound settings into the
 * switches, and a delayed timer then stops the level through GameState::pauseGame. Continue,
 * Replay and Menu clear that flag at once. A dialog closed by another route goes through Close,
 * which leaves the decision to a check on the next frame. Flipping a switch changes no setting by
 * itself: the switches are read back only when Continue or Menu is chosen.
 */
#include "play/dialogs/PauseDialog.h"

#include <string>

#include "chain/GameState.h"
#include "engine/core/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/sound/Music.h"
#include "kit/sound/Sound.h"
#include "looks/art/ArtLibrary.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/level/LevelLook.h"
#include "play/level/LevelScenes.h"

namespace {

constexpr glm::vec2 PAUSE_PANEL{300, 350};
constexpr float SWITCH_SIZE = 60;
// The label under a switch hangs from this height: 74 - 60 / 2 - 12 puts its centre at 32.
constexpr float SWITCH_Y = 74;

// A round switch: its off picture under its on picture, which shows while it is on.
engine::Toggle& Switch(engine::GameObject& parent, const std::string& name, const std::string& label,
                       const engine::Sprite& on, const engine::Sprite& off, float x) {
  // The switch object itself carries the off picture and the on picture is its child, so the child
  // covers it. The toggle only has to show or hide its checkmark to change the look.
  engine::GameObject& object = LevelLook::Node(parent, name, {SWITCH_SIZE, SWITCH_SIZE}, {x, SWITCH_Y}).Object();
  auto& offFace = object.AddComponent<engine::UiImage>();
  offFace.sprite = off;
  offFace.preserveAspect = true;
  engine::UiImage& onFace = LevelLook::Picture(object, "On", on, {SWITCH_SIZE, SWITCH_SIZE}, {0, 0});
  auto& toggle = object.AddComponent<engine::Toggle>();
  toggle.SetCheckmark(&onFace);
  DialogLook::Label(parent, name + "Label", label, 14, {x, SWITCH_Y - SWITCH_SIZE / 2 - 12}, {100, 20}).color =
      DialogLook::TEXT_COLOR;
  return toggle;
}

}  // namespace

void PauseDialog::Start() {
  YesNoDialog::Start();
  onYesClick = [this] { MenuClick(); };
  onNoClick = [this] { ContinueClick(); };
  if (engine::Toggle* toggle = music.Get()) {
    // Set without notifying, because a normal change would run OnToggleChanged and play the button
    // sound as the dialog opens.
    toggle->SetIsOnWithoutNotify(Music::IsEnabled());
    toggle->onValueChanged.Subscribe(*this, [this](bool) { OnToggleChanged(); });
  }
  if (engine::Toggle* toggle = sound.Get()) {
    toggle->SetIsOnWithoutNotify(Sound::IsEnabled());
    toggle->onValueChanged.Subscribe(*this, [this](bool) { OnToggleChanged(); });
  }
  ++adscount;
  if (adscount == ADS_EVERY) {
    LevelDialogsOutlet* level = LevelDialogsOutlet::current;
    if (level && level->EnoughTimeToShowInterstitial()) {
      level->ShowInterstitial();
      adscount = 0;
    }
  }
  engine::Timer::Schedule(*this, PAUSE_DELAY, [this] {
    // A dialog that has gone, or is going, leaves the level running.
    if (isShowing) GameState::pauseGame = true;
  });
}

void PauseDialog::Close() {
  // A second Close while the dialog is already going does nothing, so the resume check is
  // scheduled once.
  if (!isShowing) return;
  YesNoDialog::Close();
  ResumeWhenNoDialogLeft();
}

void PauseDialog::ContinueClick() {
  GameState::pauseGame = false;
  SaveSwitches();
}

void PauseDialog::ReplayClick() {
  // Replay and Menu share leaving_, so a second tap, or a tap on the other button, cannot ask for
  // another scene load.
  if (!isShowing || leaving_) return;
  leaving_ = true;
  GameState::pauseGame = false;
  LevelScenes::ReloadScene(true);
  Sound::PlayButton(Sound::Button::Default);
  Close();
}

void PauseDialog::GotoMenu() {
  if (!isShowing || leaving_) return;
  leaving_ = true;
  GameState::pauseGame = false;
  // Menu stores the switches before it leaves; Replay does not, so a switch flipped before a
  // replay is not stored.
  SaveSwitches();
  LevelScenes::LoadScene(LevelScenes::MAP_SCENE, true);
}

void PauseDialog::CloseDialog() { GameState::pauseGame = false; }

void PauseDialog::OnToggleChanged() { Sound::PlayButton(Sound::Button::Default); }

void PauseDialog::SaveSwitches() {
  if (const engine::Toggle* toggle = music.Get()) Music::SetEnabled(toggle->IsOn(), true);
  if (const engine::Toggle* toggle = sound.Get()) Sound::SetEnabled(toggle->IsOn());
}

void PauseDialog::ResumeWhenNoDialogLeft() {
  // Without a controller there is no current dialog to ask about, so the level is released at
  // once.
  DialogController* dialogs = DialogController::instance.Get();
  if (!dialogs) {
    GameState::pauseGame = false;
    return;
  }
  // The timer belongs to the controller and not to the closing dialog, which may be gone by the
  // time it fires. The delay of 0 gives a replacing dialog time to become current.
  engine::Timer::Schedule(*dialogs, 0, [dialogs] {
    // The closing dialog stays current while it plays its hide animation; only a dialog
    // that is showing keeps the level still.
    const Dialog* shown = dialogs->current.Get();
    if (!shown || !shown->isShowing) GameState::pauseGame = false;
  });
}

// The sprites are fetched here and copied into the returned function, so building a dialog later
// does not use `art`.
engine::Template PauseDialog::Template(engine::ArtLibrary* art) {
  const engine::Sprite panel = LevelLook::SpriteOf(art, "ui/panel/dialog");
  const engine::Sprite musicOn = LevelLook::SpriteOf(art, "icon/music/on"), musicOff = LevelLook::SpriteOf(art, "icon/music/off");
  const engine::Sprite soundOn = LevelLook::SpriteOf(art, "icon/sound/on"), soundOff = LevelLook::SpriteOf(art, "icon/sound/off");
  const engine::Sprite green = LevelLook::SpriteOf(art, "ui/button/green");
  const engine::Sprite orange = LevelLook::SpriteOf(art, "ui/button/orange");
  const engine::Sprite blue = LevelLook::SpriteOf(art, "ui/button/blue");
  return [=](engine::GameObject& root) {
    auto& dialog = root.AddComponent<PauseDialog>();
    DialogLook::Panel(root, dialog, panel, PAUSE_PANEL);
    engine::UiText& title = DialogLook::Title(root, PAUSE_PANEL);
    title.text = "Paused";
    dialog.title = &title;

    dialog.music = &Switch(root, "Music", "Music", musicOn, musicOff, -56);
    dialog.sound = &Switch(root, "Sound", "Sound", soundOn, soundOff, 56);

    // The button goes through OnNoClick, the base's no-answer, which Start has pointed at
    // ContinueClick.
    DialogLook::LabelledButton(root, "Continue", "Continue", green, {0, -40}, {200, 50})
        .onClick.Subscribe(dialog, [d = &dialog] { d->OnNoClick(); });
    // Half a button plus 10 on each side of the middle leaves a gap of 20 between Replay and Menu.
    const float apart = DialogLook::BUTTON_SIZE.x / 2 + 10;
    DialogLook::LabelledButton(root, "Replay", "Replay", orange, {-apart, -PAUSE_PANEL.y / 2 + 52})
        .onClick.Subscribe(dialog, [d = &dialog] { d->ReplayClick(); });
    DialogLook::LabelledButton(root, "Menu", "Menu", blue, {apart, -PAUSE_PANEL.y / 2 + 52})
        .onClick.Subscribe(dialog, [d = &dialog] { d->GotoMenu(); });
  };
}
