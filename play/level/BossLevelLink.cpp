/*
 * Passes a boss's calls on to the level controller, which is looked up afresh on each call, so a
 * call does nothing while there is no controller.
 */
#include "play/level/BossLevelLink.h"

#include <string>

#include "play/level/MainController.h"

void BossLevelLink::OnDestroy() {
  // Another link may have registered since; it stays the outlet when this one goes.
  if (BossOutlet::current == this) BossOutlet::current = nullptr;
}

void BossLevelLink::GiveCompliment(const glm::vec3& position, int bonusScore) {
  if (MainController* level = MainController::instance.Get()) level->GiveCompliment(position, bonusScore);
}

void BossLevelLink::AddScore(int points) {
  if (MainController* level = MainController::instance.Get()) level->AddScore(points);
}

void BossLevelLink::WinLevel() {
  MainController* level = MainController::instance.Get();
  if (!level || level->IsLevelCompleted()) return;
  // Set before OnComplete, so the level is already marked as won when it completes.
  level->isWin = true;
  level->OnComplete(WIN_REASON);
}

void BossLevelLink::OnBossHit(std::string_view boss, int livesLeft) {
  if (MainController* level = MainController::instance.Get())
    level->Trace("boss_hit", {{"boss", std::string(boss)}, {"lives", livesLeft}});
}

void BossLevelLink::OnBossDead(std::string_view boss, const glm::vec3& position) {
  if (MainController* level = MainController::instance.Get())
    level->Trace("boss_dead", {{"boss", std::string(boss)}, {"x", position.x}, {"y", position.y}});
}
