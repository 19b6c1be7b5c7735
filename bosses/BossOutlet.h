#pragma once
// What a boss asks of the level above it: the praise and the score of its death, the win,
// and the reports of its hits for the level's trace. The level implements it and
// registers itself as `current`; with none registered a boss still takes its hits and
// dies, and reaches nobody.
#include <string_view>

#include <glm/vec3.hpp>

class BossOutlet {
 public:
  static inline BossOutlet* current = nullptr;

  virtual ~BossOutlet() = default;

  // The praise "+bonusScore" at `position` and the bonus's flight to the score counter.
  virtual void GiveCompliment(const glm::vec3& position, int bonusScore) = 0;
  // The running score changes by `points` now.
  virtual void AddScore(int points) = 0;
  // The level is won and ends now (once; the level ignores later calls).
  virtual void WinLevel() = 0;
  // Boss `boss` (its manager's kind) showed a hit and has `livesLeft` lives (0 or fewer
  // once it is dead: late hits still show).
  virtual void OnBossHit(std::string_view /*boss*/, int /*livesLeft*/) {}
  // Boss `boss` has just died at `position`; its win step follows.
  virtual void OnBossDead(std::string_view /*boss*/, const glm::vec3& /*position*/) {}
};
