#pragma once
// This game's achievements (assets/achievements.json), fed by play through
// AchievementEvents. A definition's "type" names what counts for it:
//   "level_won"          every won level
//   "stars"              stars added to the map's records (a replay counts only its gain)
//   "three_stars"        a level reaching three stars for the first time
//   "combo:N"            a combo of N in a row
//   "special_ball"       any special ball fired; "special_ball:KIND" one kind ("special_ball:Bomb")
//   "boss_beaten"        a boss defeated
// Rewards of type "ruby" credit that many rubies; other reward types grant nothing.
#include <string>
#include <string_view>
#include <vector>

#include "kit/achievements/AchievementEvents.h"
#include "kit/achievements/Achievements.h"

class GameAchievements : public Achievements, public AchievementEvents {
 public:
  enum class Goal { LEVEL_WON, STARS, THREE_STARS, COMBO, SPECIAL_BALL, BOSS_BEATEN };

  static constexpr std::string_view FILE_NAME = "achievements.json";

  void LevelWon(int level, int stars, int bestBefore) override;
  void ComboReached(int combo) override;
  void SpecialBallUsed(std::string_view kindName) override;
  void BossBeaten(int level) override;

  void Reward(const Nimbrel::Achievement& ch) override;
  std::string BuildType(int type, std::string_view additionalParam) override;
  std::vector<const Nimbrel::Achievement*> GetMatchAchievement(std::string_view strType) override;

  void Check(Goal goal, int step, std::string_view additionalParam = {});
};
