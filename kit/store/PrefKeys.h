#pragma once
// Names of the preference keys of progress and economy. Numbers inside keys are decimal.
#include <string>
#include <string_view>

class PrefKeys {
 public:
  static constexpr std::string_view CURRENCY = "coins";
  static constexpr std::string_view CURRENT_LEVEL = "current_level";
  // Reserved for a future change of the stored format; nothing reads or writes it yet.
  static constexpr std::string_view SAVE_VERSION_CODE = "save_version_code";
  static constexpr std::string_view UNLOCKED_LEVEL = "unlocked_level";
  static constexpr std::string_view MOVED_LEVEL = "moved_level";
  static constexpr std::string_view ASK_RATE_TIME = "ask_rate_time";
  static constexpr std::string_view LEADERBOARD_SCORE = "leaderboard_score";

  static std::string NumStarLevel(int level) { return "num_star_level_" + std::to_string(level); }
  static std::string BoosterNumber(int boosterId) { return "booster_" + std::to_string(boosterId) + "_number"; }
  static std::string NumAttemptLevel(int level) { return "num_attempt_level_" + std::to_string(level); }
  static std::string ShowTipLevel(int level) { return "show_tip_level_" + std::to_string(level); }
  // `guide` is the tip's type name ("SwitchBalls").
  static std::string GuideDone(std::string_view guide) { return "is_guide_" + std::string(guide) + "_done"; }
  static std::string Achievement(std::string_view id) { return "achievement_" + std::string(id); }
  static std::string ConfigCache(std::string_view versionApi) { return "game_config_" + std::string(versionApi); }
};
