/*
 * Reads and writes one on/off setting through CPlayerPrefs, on until stored otherwise.
 */
#include "kit/store/AimGuideSwitch.h"

#include "kit/store/CPlayerPrefs.h"

bool AimGuideSwitch::IsEnabled() { return CPlayerPrefs::GetBool(ENABLED_KEY, true); }

void AimGuideSwitch::SetEnabled(bool enabled) { CPlayerPrefs::SetBool(ENABLED_KEY, enabled); }
