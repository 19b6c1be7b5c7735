/*
 * Keeps level progress as integers in the preference store, with a separate star entry for each
 * level number. A level value that was never stored reads as 1, so a new player begins at level 1.
 */
#include "kit/store/LevelController.h"

#include <algorithm>

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/PrefKeys.h"

int LevelController::GetCurrentLevel() { return CPlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 1); }
void LevelController::SetCurrentLevel(int level) { CPlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, level); }
int LevelController::GetUnlockLevel() { return CPlayerPrefs::GetInt(PrefKeys::UNLOCKED_LEVEL, 1); }
void LevelController::SetUnlockLevel(int level) { CPlayerPrefs::SetInt(PrefKeys::UNLOCKED_LEVEL, level); }
int LevelController::GetMovedLevel() { return CPlayerPrefs::GetInt(PrefKeys::MOVED_LEVEL, 1); }
void LevelController::SetMovedLevel(int value) { CPlayerPrefs::SetInt(PrefKeys::MOVED_LEVEL, value); }

int LevelController::GetNumStar(int level, int defaultStar) {
  return CPlayerPrefs::GetInt(PrefKeys::NumStarLevel(level), defaultStar);
}

// An absent record counts as 0: a first result of 2 stores 2, and a later 1 stores 2 again.
void LevelController::SetNumStar(int level, int value) {
  CPlayerPrefs::SetInt(PrefKeys::NumStarLevel(level), std::max(value, GetNumStar(level, 0)));
}
