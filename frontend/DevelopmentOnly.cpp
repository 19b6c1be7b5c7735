/*
 * Applies the chosen overrides at start, each behind its own flag. The preferences are wiped last
 * and saved at once.
 */
#include "frontend/DevelopmentOnly.h"

#include "frontend/CPlayerPrefs.h"
#include "frontend/CurrencyController.h"
#include "frontend/LevelController.h"

void DevelopmentOnly::Start() {
  if (setRuby) CurrencyController::SetBalance(ruby);
  if (setUnlockLevel) LevelController::SetUnlockLevel(unlockLevel);
  if (clearAllPrefs) {
    CPlayerPrefs::DeleteAll();
    CPlayerPrefs::Save();
  }
}
