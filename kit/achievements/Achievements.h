#pragma once
// A store of achievements: goals loaded from a JSON definition (an array of records, see
// Achievement.h), with each goal's progress kept in the preference store under
// "achievement_" + id and a reward collected once. Which game events count for which goal
// and what a reward grants belong to a derived class (BuildType, GetMatchAchievement,
// Reward); the base matches nothing and grants nothing.
//
// An id that is not defined is reported and changes nothing.
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "kit/achievements/Achievement.h"

class Achievements {
 public:
  Achievements() = default;
  Achievements(const Achievements&) = delete;
  Achievements& operator=(const Achievements&) = delete;
  virtual ~Achievements() = default;

  // In definition order.
  std::vector<Nimbrel::Achievement> achievements;
  int maxShown = INT_MAX;
  // By Increasement whenever a goal stands at its last step (again on later calls).
  engine::Event<> onAchievementComplete;
  engine::Event<> onRewardReceived;
  int lastIndex = 0;

  // Marks the reward received, grants it (Reward), saves the record and raises
  // onRewardReceived. Refused (false, reported) for an unknown id, a goal not yet reached
  // or a reward already received, so a reward is never granted twice.
  virtual bool ReceiveReward(std::string_view achivementID);
  virtual void Reward(const Nimbrel::Achievement& ch);
  // Replaces the list with the definition's entries. A text that is not a JSON array
  // leaves the list as it was and returns false.
  virtual bool Load(std::string_view json);
  // The type text that a game event of `type` matches.
  virtual std::string BuildType(int type, std::string_view additionalParam);
  virtual std::vector<const Nimbrel::Achievement*> GetMatchAchievement(std::string_view strType);

  // Load of the file's text; false (and a message) when it cannot be read.
  bool LoadFile(const std::filesystem::path& filePath);
  // Takes "isUnlocked", "isRewardReceived" and "currentStep" from the stored records.
  void UpdateData();

  Nimbrel::Achievement* GetAchievement(std::string_view id);
  // `index` is -1 when there is none.
  Nimbrel::Achievement* GetAchievement(std::string_view id, int& index);
  // The stored record, or empty when there is none or it does not parse.
  std::optional<Nimbrel::Achievement> GetAchievementFromPref(std::string_view id);

  // Moves the goal by `step` within [0, totalStep], unlocks it and raises
  // onAchievementComplete when it stands at totalStep, and saves it.
  void Increasement(std::string_view id, int step);
  // Increasement of every goal that GetMatchAchievement(BuildType(type, additionalParam)) gives.
  void Check(int type, int step, std::string_view additionalParam);
  // The goals whose reward is not yet received, in order, at most maxShown of them.
  std::vector<const Nimbrel::Achievement*> GetAchievementsToShow() const;

  // Writes the record and saves the store.
  void SaveAchievement(std::string_view id);
  void SaveAchievement(const Nimbrel::Achievement& ach);
  void SaveAllAchievements();
};
