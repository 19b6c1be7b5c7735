/*
 * Offers to continue a level about to be lost: for rubies, for a video, or not at all. Paying is
 * settled at once in RubiesClick. The video takes a longer way: VideoClick marks the request and
 * starts it, and RewardedButton calls ContinueByVideo through `instance` once the reward is
 * earned. Both end in BackwardAds on the level controller, while giving up ends the level. The
 * answered_ flag lets just one final answer through.
 */
#include "play/dialogs/VideoBack.h"

#include <string>

#include "chain/GameState.h"
#include "engine/core/Timer.h"
#include "engine/ui/Button.h"
#include "kit/dialogs/DialogController.h"
#include "kit/dialogs/DialogLook.h"
#include "kit/dialogs/Toast.h"
#include "kit/sound/Sound.h"
#include "kit/store/CurrencyController.h"
#include "kit/widgets/CurrencyBallance.h"
#include "looks/art/ArtLibrary.h"
#include "play/dialogs/LevelDialogsOutlet.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/RewardedButton.h"
#include "play/dialogs/ShopDialog.h"
#include "play/level/LevelLook.h"
#include "play/level/LevelScenes.h"

namespace {

constexpr glm::vec2 VIDEO_BACK_PANEL{300, 360};
// The three buttons are stacked with little to spare: Pay covers -65 to -15, the video button -117
// to -71 and Give Up -168 to -124, above the panel's edge at -180.
constexpr float PAY_Y = -40;
constexpr float VIDEO_Y = -94;
constexpr float GIVE_UP_Y = -146;

}  // namespace

void VideoBack::Awake() {
  YesNoDialog::Awake();
  // RewardedButton finds the offer through this when a video has been watched.
  instance = this;
}

void VideoBack::OnDestroy() {
  // Leaves the entry alone when another offer has taken it over.
  if (instance == this) instance.Reset();
}

void VideoBack::Start() {
  YesNoDialog::Start();
  engine::Timer::Schedule(*this, PAUSE_DELAY, [this] {
    // Tested when the timer fires, so an offer answered before then does not stop the level
    // afterwards.
    if (isShowing) GameState::pauseGame = true;
  });
}

void VideoBack::Close() {
  if (!isShowing) return;
  YesNoDialog::Close();
  PauseDialog::ResumeWhenNoDialogLeft();
}

void VideoBack::RubiesClick() {
  if (!isShowing || answered_) return;
  LevelDialogsOutlet* level = LevelDialogsOutlet::current;
  // A balance equal to the price is enough.
  if (CurrencyController::GetBalance() >= CONTINUE_PRICE) {
    // With no level to continue, nothing is sold.
    if (!level || !CurrencyController::DebitBalance(CONTINUE_PRICE)) return;
    // Set only after the debit has succeeded; a failed one leaves the offer open for another
    // answer.
    answered_ = true;
    GameState::pauseGame = false;
    Close();
    level->BackwardAds();
    level->Trace("continue", {{"how", "rubies"}});
    return;
  }
  // Too few rubies is not a final answer, so answered_ stays false while the shop opens in the
  // offer's place.
  if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(std::string(NOT_ENOUGH_RUBIES), MESSAGE_SECONDS);
  ShopDialog::OpenOnBoosters();
}

void VideoBack::VideoClick() {
  if (!isShowing || answered_) return;
  RewardedButton* button = RewardedButton::instance.Get();
  // Without a loaded video the mark is not written, so it cannot be left behind for a later video.
  if (!button || !RewardedButton::IsAvailableToShow()) {
    if (Toast* toast = Toast::instance.Get()) toast->ShowMessage(std::string(NO_VIDEO), MESSAGE_SECONDS);
    return;
  }
  // The mark must be stored before the video starts, because the reward callback reads it to
  // choose between continuing the level and paying rubies.
  RewardedButton::SetVideoClick(RewardedButton::VIDEO_CLICK_FROM_CONTINUE);
  button->OnClick();
}

void VideoBack::ContinueByVideo() {
  if (!isShowing || answered_) return;
  LevelDialogsOutlet* level = LevelDialogsOutlet::current;
  // Checked before answered_ is set, so without a level the offer stays as it was.
  if (!level) return;
  answered_ = true;
  Close();
  GameState::pauseGame = false;
  level->BackwardAds();
  level->Trace("continue", {{"how", "video"}});
}

void VideoBack::DongOver() {
  if (!isShowing || answered_) return;
  // Set first, so no other answer can follow while the dialog hides. The level is released by the
  // check that Close schedules.
  answered_ = true;
  Close();
  if (LevelDialogsOutlet* level = LevelDialogsOutlet::current) level->EndLevel(GIVE_UP_REASON);
}

void VideoBack::ReplayClick() {
  if (!isShowing || answered_) return;
  answered_ = true;
  GameState::pauseGame = false;
  LevelScenes::ReloadScene(true);
  Sound::PlayButton(Sound::Button::Default);
  Close();
}

void VideoBack::CloseDialog() { GameState::pauseGame = false; }

void VideoBack::OnToggleChanged() { Sound::PlayButton(Sound::Button::Default); }

engine::Template VideoBack::Template(engine::ArtLibrary* art) {
  const engine::Sprite panel = LevelLook::SpriteOf(art, "ui/panel/dialog");
  const engine::Sprite ruby = LevelLook::SpriteOf(art, "icon/ruby");
  const engine::Sprite green = LevelLook::SpriteOf(art, "ui/button/green");
  const engine::Sprite blue = LevelLook::SpriteOf(art, "ui/button/blue");
  const engine::Sprite orange = LevelLook::SpriteOf(art, "ui/button/orange");
  return [=](engine::GameObject& root) {
    auto& dialog = root.AddComponent<VideoBack>();
    DialogLook::Panel(root, dialog, panel, VIDEO_BACK_PANEL);
    engine::UiText& title = DialogLook::Title(root, VIDEO_BACK_PANEL);
    title.text = "Continue?";
    dialog.title = &title;
    WrappedText& message = DialogLook::Message(root, VIDEO_BACK_PANEL);
    message.text = "The chain is at the hole!\nPay " + std::to_string(CONTINUE_PRICE) +
                   " rubies or watch a video and it rolls back for 5 seconds.";
    message.height = 17;
    // The text box is 80 high around 84, so it ends at 44 and clears the purse, whose top is at
    // 35.
    engine::RectTransform::Of(message.Object()).sizeDelta = {VIDEO_BACK_PANEL.x - 60, 80};
    engine::RectTransform::Of(message.Object()).SetAnchoredPosition({0, 84});
    dialog.message = &message;

    // The purse, so the player knows before paying.
    engine::GameObject& purse =
        LevelLook::Plate(root, "Purse", {150, 30}, {0, 20}, engine::Color::Rgb(0x12082A, 0.7f)).Object();
    DialogLook::Label(purse, "Have", "You have", 13, {-34, 0}, {70, 22}).color = DialogLook::TEXT_COLOR;
    LevelLook::Picture(purse, "Ruby", ruby, {22, 22}, {16, 0});
    engine::UiText& balance = DialogLook::Label(purse, "Balance", "", 17, {46, 0}, {40, 24});
    balance.Object().AddComponent<CurrencyBallance>();

    // Pay: the price with its ruby.
    engine::Button& pay = DialogLook::LabelledButton(root, "Rubies", "Continue  " + std::to_string(CONTINUE_PRICE),
                                                     green, {0, PAY_Y}, {210, 50});
    // The text shifts left by 16 to make room for the ruby at the button's right end.
    if (engine::GameObject* label = pay.Object().FindChild("Label"))
      engine::RectTransform::Of(*label).SetAnchoredPosition({-16, 2});
    LevelLook::Picture(pay.Object(), "Ruby", ruby, {26, 26}, {72, 2});
    pay.onClick.Subscribe(dialog, [d = &dialog] { d->RubiesClick(); });

    engine::Button& video =
        DialogLook::LabelledButton(root, "WatchVideo", "Watch a video", blue, {0, VIDEO_Y}, {210, 46});
    // This component registers itself as the RewardedButton instance that VideoClick looks up. The
    // click is sent to the dialog and not straight to the component, so that the mark is written
    // first.
    video.Object().AddComponent<RewardedButton>();
    video.onClick.Subscribe(dialog, [d = &dialog] { d->VideoClick(); });
    dialog.videoButton = &video.Object();

    DialogLook::LabelledButton(root, "GiveUp", "Give Up", orange, {0, GIVE_UP_Y}, {150, 44})
        .onClick.Subscribe(dialog, [d = &dialog] { d->DongOver(); });
  };
}
