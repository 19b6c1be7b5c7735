/*
 * Publishes itself as the instance and stores its version texts on waking, then hooks the back key
 * on start; a press opens the quit dialog, or does nothing while there is no dialog controller.
 */
#include "screens/menus/FirstSceneController.h"

#include "kit/dialogs/DialogController.h"
#include "kit/scenes/BackKey.h"
#include "kit/scenes/CUtils.h"

void FirstSceneController::Awake() {
  instance = this;
  CUtils::SetAndroidVersion(androidVersion);
  CUtils::SetIOSVersion(iosVersion);
}

void FirstSceneController::Start() {
  BackKey::OnUnclaimedPress(*this, [this] { OnBackKey(); });
}

void FirstSceneController::OnBackKey() {
  DialogController* dialogs = DialogController::instance.Get();
  if (dialogs && !dialogs->IsDialogShowing()) dialogs->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
}
