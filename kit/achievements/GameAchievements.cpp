/*
 * Turns play events into type texts and counts them on the goals whose type equals that text. Each
 * event calls Check, whose base version calls back into BuildType and GetMatchAchievement here;
 * Reward is reached from ReceiveReward.
 */
#include "kit/achievements/GameAchievements.h"

#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

#include "kit/store/CurrencyController.h"

namespace {

// Indexed by the Goal enumerators, so both must keep the same order.
constexpr std::array<std::string_view, 6> GOAL_TYPES = {"level_won",    "stars",       "three_stars",
                                                        "combo",        "special_ball", "boss_beaten"};
constexpr int THREE_STARS = 3;

}  // namespace

void GameAchievements::LevelWon(int /*level*/, int stars, int bestBefore) {
  Check(Goal::LEVEL_WON, 1);
  // Winning with 3 stars over a best of 1 counts 2 stars and, below, one three-star level; 3 over
  // 3 counts neither.
  if (stars > bestBefore) {
    Check(Goal::STARS, stars - std::max(bestBefore, 0));
  }
  if (stars >= THREE_STARS && bestBefore < THREE_STARS) {
    Check(Goal::THREE_STARS, 1);
  }
}

// Matching is exact: a call with 5 counts for "combo:5" and not for "combo:4".
void GameAchievements::ComboReached(int combo) { Check(Goal::COMBO, 1, std::to_string(combo)); }

void GameAchievements::SpecialBallUsed(std::string_view kindName) {
  Check(Goal::SPECIAL_BALL, 1);
  // kindName must not be empty, or the text would be the plain type again and the shot would count
  // twice.
  Check(Goal::SPECIAL_BALL, 1, kindName);
}

void GameAchievements::BossBeaten(int /*level*/) { Check(Goal::BOSS_BEATEN, 1); }

void GameAchievements::Reward(const Nimbrel::Achievement& ch) {
  if (ch.reward.type == "ruby") {
    CurrencyController::CreditBalance(ch.reward.number);
  } else if (!ch.reward.type.empty()) {
    spdlog::warn("Achievement {}: the reward type \"{}\" grants nothing in this game", ch.id, ch.reward.type);
  }
}

std::string GameAchievements::BuildType(int type, std::string_view additionalParam) {
  if (type < 0 || type >= static_cast<int>(GOAL_TYPES.size())) {
    return {};
  }
  std::string built(GOAL_TYPES[static_cast<std::size_t>(type)]);
  if (!additionalParam.empty()) {
    built += ':';
    built += additionalParam;
  }
  return built;
}

std::vector<const Nimbrel::Achievement*> GameAchievements::GetMatchAchievement(std::string_view strType) {
  std::vector<const Nimbrel::Achievement*> matches;
  // BuildType gives an empty text for an unknown type; it must not match definitions that leave
  // their type out.
  if (strType.empty()) {
    return matches;
  }
  for (const Nimbrel::Achievement& entry : achievements) {
    if (entry.type == strType) {
      matches.push_back(&entry);
    }
  }
  return matches;
}

void GameAchievements::Check(Goal goal, int step, std::string_view additionalParam) {
  Achievements::Check(static_cast<int>(goal), step, additionalParam);
}
