/*
 * Each step runs only when its flag is set, and the wipe is saved at once with Save().
 */
#include "kit/scenes/DevelopmentOnly.h"

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/LevelController.h"

void DevelopmentOnly::Start() {
  if (setRuby) CurrencyController::SetBalance(ruby);
  if (setUnlockLevel) LevelController::SetUnlockLevel(unlockLevel);
  if (clearAllPrefs) {
    CPlayerPrefs::DeleteAll();
    CPlayerPrefs::Save();
  }
}
