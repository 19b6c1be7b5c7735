/*
 * Restarts the stored number at 1, then raises it one step per Update until its `levelCannon`
 * entry is no longer below the level or the list ends.
 */
#include "kit/store/GetCanonData.h"

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/LevelController.h"

void GetCanonData::Awake() {
  CPlayerPrefs::SetInt(LEVEL_CANON_KEY, 1);
  i = 1;
  level = LevelController::GetCurrentLevel();
}

void GetCanonData::Update() {
  if (i < static_cast<int>(levelCannon.size()) && levelCannon[static_cast<std::size_t>(i - 1)] < level) {
    ++i;
    CPlayerPrefs::SetInt(LEVEL_CANON_KEY, i);
  }
}
