/*
 * Turns clicks and back key presses into scene loads through CUtils. The key handlers are hooked
 * on start only when useKeyCode is set then, and they give way to a showing dialog; clicks are not
 * held back by one. Replay can ask first and reloads on a yes.
 */
#include "screens/menus/SceneButtons.h"

#include "kit/dialogs/DialogController.h"
#include "kit/outlets/AnalyticsOutlet.h"
#include "kit/scenes/BackKey.h"
#include "kit/scenes/CUtils.h"

namespace {

// Without a dialog controller the answer is false, so the back key still works in scenes that have
// no dialogs.
bool DialogShowing() {
  const DialogController* dialogs = DialogController::instance.Get();
  return dialogs && dialogs->IsDialogShowing();
}

}  // namespace

void GotoScene::Start() {
  if (useKeyCode)
    BackKey::OnUnclaimedPress(*this, [this] {
      if (!DialogShowing()) LoadScene();
    });
}

void GotoScene::LoadScene() { CUtils::LoadScene(sceneIndex, useScreenFader); }

void ButtonGotoScene::Start() {
  MyButton::Start();
  if (useKeyCode)
    BackKey::OnUnclaimedPress(*this, [this] {
      if (!DialogShowing()) CUtils::LoadScene(sceneIndex, useScreenFader);
    });
}

void ButtonGotoScene::OnButtonClick() {
  MyButton::OnButtonClick();
  CUtils::LoadScene(sceneIndex, useScreenFader);
}

void ButtonPlay::OnButtonClick() {
  MyButton::OnButtonClick();
  CUtils::LoadScene(gotoIndex, useScreenFader);
  AnalyticsOutlet::LogEvent("home", "click", "play");
}

void ButtonReplay::OnButtonClick() {
  MyButton::OnButtonClick();
  DialogController* dialogs = DialogController::instance.Get();
  if (!showConfirmDialog || !dialogs) {
    Replay();
    return;
  }
  // The answer may come after the button is gone, so the handler holds a Ref and checks it before
  // replaying.
  engine::Ref<ButtonReplay> self(this);
  dialogs->ShowYesNoDialog(
      "Replay", QUESTION,
      [self] {
        if (self) self->Replay();
      },
      {}, DialogShow::STACK);
}

void ButtonReplay::Replay() { CUtils::ReloadScene(useScreenFader); }
