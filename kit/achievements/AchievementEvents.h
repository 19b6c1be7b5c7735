#pragma once
// What play tells the achievements as it happens. The game's achievements install
// themselves here once loaded; play code calls
//   if (auto* events = AchievementEvents::Installed()) events->LevelWon(level, stars, best);
// and nothing happens while none are installed.
#include <string_view>

class AchievementEvents {
 public:
  // Uninstalls itself, so that play never calls achievements that are gone.
  virtual ~AchievementEvents();

  // A level was won with `stars`; `bestBefore` is the level's star record before this win
  // (0 when it had none).
  virtual void LevelWon(int level, int stars, int bestBefore) = 0;
  // One shot's explosions reached `combo` in a row; called at every step of a combo.
  virtual void ComboReached(int combo) = 0;
  // A special ball was fired; `kindName` is its kind's enumerator name ("Bomb", "Fire").
  virtual void SpecialBallUsed(std::string_view kindName) = 0;
  virtual void BossBeaten(int level) = 0;

  // Not owned; null to uninstall.
  static void Install(AchievementEvents* events);
  static AchievementEvents* Installed();
};
