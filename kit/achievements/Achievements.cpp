/*
 * Keeps the list of goals, advances them and pays each reward once. Load replaces the whole list,
 * progress included, so UpdateData has to run after it to bring saved progress back. Game events
 * enter through Check, which asks the virtual BuildType and GetMatchAchievement for the goals to
 * pass to Increasement. Progress and collected rewards are saved as they change. Pointers handed
 * out point into the vector and hold only until it is reloaded.
 */
#include "kit/achievements/Achievements.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>

#include "kit/store/CPlayerPrefs.h"
#include "kit/store/PrefKeys.h"

namespace {

void Unknown(std::string_view operation, std::string_view id) {
  spdlog::warn("{}: there is no achievement \"{}\"", operation, id);
}

}  // namespace

bool Achievements::ReceiveReward(std::string_view achivementID) {
  Nimbrel::Achievement* entry = GetAchievement(achivementID);
  if (entry == nullptr) {
    Unknown("ReceiveReward", achivementID);
    return false;
  }
  if (!entry->isUnlocked || entry->reward.received) {
    spdlog::warn("ReceiveReward: the reward of \"{}\" is {}", achivementID,
                 entry->reward.received ? "already received" : "not reached yet");
    return false;
  }
  // Set before the grant, so a nested call for the same goal is refused. The save comes before the
  // event, so listeners find the record already stored.
  entry->reward.received = true;
  Reward(*entry);
  SaveAchievement(*entry);
  onRewardReceived.Invoke();
  return true;
}

void Achievements::Reward(const Nimbrel::Achievement& /*ch*/) {}

bool Achievements::Load(std::string_view json) {
  const nlohmann::json definition = nlohmann::json::parse(json, nullptr, false);
  if (definition.is_discarded() || !definition.is_array()) {
    spdlog::error("The achievements definition is not a JSON array; the achievements stay as they were");
    return false;
  }
  // Pointers from earlier lookups dangle from here on.
  achievements.clear();
  for (const nlohmann::json& node : definition) {
    if (!node.is_object()) {
      spdlog::warn("The achievements definition holds an entry that is not an object: skipped");
      continue;
    }
    achievements.push_back(Nimbrel::Achievement::FromNode(node));
  }
  return true;
}

std::string Achievements::BuildType(int /*type*/, std::string_view /*additionalParam*/) { return {}; }

std::vector<const Nimbrel::Achievement*> Achievements::GetMatchAchievement(std::string_view /*strType*/) {
  return {};
}

bool Achievements::LoadFile(const std::filesystem::path& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    spdlog::error("{}: cannot read the achievements definition", filePath.string());
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Load(text);
}

void Achievements::UpdateData() {
  for (Nimbrel::Achievement& entry : achievements) {
    if (!CPlayerPrefs::HasKey(PrefKeys::Achievement(entry.id))) {
      continue;
    }
    if (const std::optional<Nimbrel::Achievement> stored = GetAchievementFromPref(entry.id)) {
      // Only progress is copied. Texts, reward and totalStep stay those of the definition, so a
      // changed definition also applies to goals with a saved record.
      entry.isUnlocked = stored->isUnlocked;
      entry.reward.received = stored->reward.received;
      entry.currentStep = stored->currentStep;
    }
  }
}

Nimbrel::Achievement* Achievements::GetAchievement(std::string_view id) {
  int index = -1;
  return GetAchievement(id, index);
}

Nimbrel::Achievement* Achievements::GetAchievement(std::string_view id, int& index) {
  // The first match wins, so with a duplicate id the later entry is not reached by lookups.
  for (std::size_t i = 0; i < achievements.size(); ++i) {
    if (achievements[i].id == id) {
      index = static_cast<int>(i);
      return &achievements[i];
    }
  }
  index = -1;
  return nullptr;
}

std::optional<Nimbrel::Achievement> Achievements::GetAchievementFromPref(std::string_view id) {
  const std::string text = CPlayerPrefs::GetString(PrefKeys::Achievement(id), "");
  // No record is a normal case and goes unreported; text that does not parse is logged by
  // FromText.
  if (text.empty()) {
    return std::nullopt;
  }
  return Nimbrel::Achievement::FromText(text);
}

void Achievements::Increasement(std::string_view id, int step) {
  Nimbrel::Achievement* entry = GetAchievement(id);
  if (entry == nullptr) {
    Unknown("Increasement", id);
    return;
  }
  // The sum is made in 64 bits so that a large step cannot overflow int. At 4 of 5, a step of 3
  // gives 7, held at 5, and completes the goal; a step of -9 gives 0.
  entry->currentStep = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{entry->currentStep} + step, 0, std::int64_t{entry->totalStep}));
  // isUnlocked is not cleared elsewhere in this method, so a negative step leaves a reached goal
  // unlocked. Listeners run before the save, while entry still points into the list, so they must
  // not reload it.
  if (entry->currentStep == entry->totalStep) {
    entry->isUnlocked = true;
    onAchievementComplete.Invoke();
  }
  SaveAchievement(*entry);
}

void Achievements::Check(int type, int step, std::string_view additionalParam) {
  // Ids rather than pointers are kept across the calls, since Increasement raises events between
  // them and looks each goal up anew.
  std::vector<std::string> ids;
  for (const Nimbrel::Achievement* match : GetMatchAchievement(BuildType(type, additionalParam))) {
    if (match != nullptr) {
      ids.push_back(match->id);
    }
  }
  for (const std::string& id : ids) {
    Increasement(id, step);
  }
}

std::vector<const Nimbrel::Achievement*> Achievements::GetAchievementsToShow() const {
  std::vector<const Nimbrel::Achievement*> shown;
  for (const Nimbrel::Achievement& entry : achievements) {
    // Tested before adding, so a maxShown of 0 or less gives an empty list. Goals already
    // collected take up no place.
    if (static_cast<int>(shown.size()) >= maxShown) {
      break;
    }
    if (!entry.reward.received) {
      shown.push_back(&entry);
    }
  }
  return shown;
}

void Achievements::SaveAchievement(std::string_view id) {
  if (const Nimbrel::Achievement* entry = GetAchievement(id)) {
    SaveAchievement(*entry);
  } else {
    Unknown("SaveAchievement", id);
  }
}

void Achievements::SaveAchievement(const Nimbrel::Achievement& ach) {
  CPlayerPrefs::SetString(PrefKeys::Achievement(ach.id), ach.Record());
  CPlayerPrefs::Save();
}

void Achievements::SaveAllAchievements() {
  for (const Nimbrel::Achievement& entry : achievements) {
    SaveAchievement(entry);
  }
}
