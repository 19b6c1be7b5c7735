#pragma once
// The level's side of BossOutlet: a boss's praise, score and win go to the level
// controller, its hits and its death to the level's trace (boss_hit, boss_dead). It
// registers itself as the outlet while it is in the scene. A boss that dies after the
// level has ended (lost, say) changes nothing: the ended level stays as it ended.
#include <string_view>

#include <glm/vec3.hpp>

#include "bosses/BossOutlet.h"
#include "engine/core/Component.h"

class BossLevelLink : public engine::Component, public BossOutlet {
 public:
  // Why a level ends when its boss has died (the trace's level_end reason).
  static constexpr const char* WIN_REASON = "boss";

  void Awake() override { BossOutlet::current = this; }
  void OnDestroy() override;

  void GiveCompliment(const glm::vec3& position, int bonusScore) override;
  void AddScore(int points) override;
  void WinLevel() override;
  void OnBossHit(std::string_view boss, int livesLeft) override;
  void OnBossDead(std::string_view boss, const glm::vec3& position) override;
};
