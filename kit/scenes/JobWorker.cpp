/*
 * Publishes itself through the static reference and keeps a running score in the preferences.
 * Awake replaces an earlier reference, so the latest worker to awake is the one others reach.
 */
#include "kit/scenes/JobWorker.h"

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/PrefKeys.h"
#include "kit/store/SaturatingAdd.h"

void JobWorker::Awake() { instance = this; }

void JobWorker::Start() {
  CurrencyController::onBallanceIncreased.Subscribe(*this, [this](int value) { OnBallanceIncreased(value); });
}

// The stored score is read afresh for each credit.
void JobWorker::OnBallanceIncreased(int value) { SetLeaderboardScore(SaturatingAdd(GetLeaderboardScore(), value)); }

int JobWorker::GetLeaderboardScore() { return CPlayerPrefs::GetInt(PrefKeys::LEADERBOARD_SCORE, 0); }

void JobWorker::SetLeaderboardScore(int score) { CPlayerPrefs::SetInt(PrefKeys::LEADERBOARD_SCORE, score); }
