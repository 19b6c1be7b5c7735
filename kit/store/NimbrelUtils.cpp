/*
 * Keeps booster counts, attempts, seen tips and guides and the rate-prompt time as separate store
 * entries, with the booster id, level or guide name built into the key. Getters read the store
 * each time and fall back to a default for an absent entry.
 */
#include "kit/store/NimbrelUtils.h"

#include "engine/core/WallClock.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/PrefKeys.h"
#include "kit/store/SaturatingAdd.h"

namespace Nimbrel {

int Utils::GetBoosterNumber(int boosterID) {
  return CPlayerPrefs::GetInt(PrefKeys::BoosterNumber(boosterID), DEFAULT_BOOSTER_NUMBER);
}

void Utils::SetBoosterNumber(int boosterID, int number) {
  CPlayerPrefs::SetInt(PrefKeys::BoosterNumber(boosterID), number);
}

// Stores before notifying, so a listener that reads the count back, as the BoosterNumber label
// does, gets the new one. With nothing stored, a value of -1 turns the default 2 into 1.
void Utils::ChangeBoosterNumber(int boosterID, int value) {
  SetBoosterNumber(boosterID, SaturatingAdd(GetBoosterNumber(boosterID), value));
  onBoosterNumberChanged.Invoke(boosterID);
}

void Utils::IncreaseNumAttempts(int level) {
  CPlayerPrefs::SetInt(PrefKeys::NumAttemptLevel(level), SaturatingAdd(GetNumAttempts(level), 1));
}

int Utils::GetNumAttempts(int level) { return CPlayerPrefs::GetInt(PrefKeys::NumAttemptLevel(level), 0); }

void Utils::ShowTip(int level) { CPlayerPrefs::SetBool(PrefKeys::ShowTipLevel(level), true); }

bool Utils::IsTipShown(int level) { return CPlayerPrefs::GetBool(PrefKeys::ShowTipLevel(level), false); }

void Utils::SetGuideDone(std::string_view guide) { CPlayerPrefs::SetBool(PrefKeys::GuideDone(guide), true); }

bool Utils::IsGuideDone(std::string_view guide) { return CPlayerPrefs::GetBool(PrefKeys::GuideDone(guide), false); }

void Utils::SetAskRateTime() { CPlayerPrefs::SetDouble(PrefKeys::ASK_RATE_TIME, engine::WallClock::Now()); }

// Reads as 0, the start of 1970, while no refusal is stored.
double Utils::GetAskRateTime() { return CPlayerPrefs::GetDouble(PrefKeys::ASK_RATE_TIME, 0.0); }

}  // namespace Nimbrel
