/*
 * Hands the configured app versions to CUtils in Awake and registers a back-key callback in Start.
 * The callback offers the quit dialog when a controller exists and no dialog is up.
 */
#include "frontend/FirstSceneController.h"

#include "frontend/BackKey.h"
#include "frontend/CUtils.h"
#include "frontend/DialogController.h"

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
