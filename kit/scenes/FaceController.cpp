/*
 * Reads and writes the friends' and player's records as plain texts in CPlayerPrefs, with no copy
 * held in memory. Score and level lookups parse the whole text into a list on each call, and
 * changes parse it, edit the list and write the text back. Friend data is matched by position, so
 * the friend at index 2 has the third level, the third address and the scores key ending in 2.
 * ChangeFriendLevels is the one step that depends on time: it compares today's day number with the
 * stored one before it raises the levels.
 */
#include "kit/scenes/FaceController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/CommonConst.h"
#include "kit/store/CPlayerPrefs.h"

namespace {

// Index 2 gives "facebook_friends_scores_2"; the getter and the setter both build their key here,
// so they stay in step.
std::string FriendScoresKey(int index) {
  return std::string(FaceController::FRIEND_SCORES_PREFIX) + std::to_string(index);
}

// Levels count from 1 and the vector from 0: in "5|7" level 2 reads 7, while levels 0 and 3 read
// 0.
int Entry(const std::vector<int>& list, int level) {
  return level >= 1 && level <= static_cast<int>(list.size()) ? list[level - 1] : 0;
}

}  // namespace

std::string FaceController::GetFriendLevels() { return CPlayerPrefs::GetString(FRIENDS_LEVELS_KEY, ""); }
void FaceController::SetFriendLevels(std::string_view levels) { CPlayerPrefs::SetString(FRIENDS_LEVELS_KEY, levels); }
std::string FaceController::GetFriendAvatarUrls() { return CPlayerPrefs::GetString(FRIENDS_AVATAR_URLS_KEY, ""); }
void FaceController::SetFriendAvatarUrls(std::string_view urls) { CPlayerPrefs::SetString(FRIENDS_AVATAR_URLS_KEY, urls); }

std::string FaceController::GetFriendAvatarUrl(int index) {
  const std::string urls = GetFriendAvatarUrls();
  if (urls.empty() || index < 0) return "";
  std::size_t start = 0;
  // Each pass moves start just behind the next separator. In "a|b|c" index 1 goes from 0 to 2, the
  // "b"; running out of separators means there is no such friend.
  for (int i = 0; i < index; ++i) {
    start = urls.find(SPLIT, start);
    if (start == std::string::npos) return "";
    ++start;
  }
  // For the last address find returns npos; the length is then larger than what is left, and
  // substr stops at the end of the text.
  return urls.substr(start, urls.find(SPLIT, start) - start);
}

int FaceController::GetDayChangeLevel() { return CPlayerPrefs::GetInt(DAY_CHANGE_LEVEL_KEY, -1); }
void FaceController::SetDayChangeLevel(int dayOfYear) { CPlayerPrefs::SetInt(DAY_CHANGE_LEVEL_KEY, dayOfYear); }
std::string FaceController::GetMyAvatarUrl() { return CPlayerPrefs::GetString(MY_AVATAR_URL_KEY, ""); }
void FaceController::SetMyAvatarUrl(std::string_view url) { CPlayerPrefs::SetString(MY_AVATAR_URL_KEY, url); }
std::string FaceController::GetPermissions() { return CPlayerPrefs::GetString(PERMISSIONS_KEY, ""); }
void FaceController::SetPermissions(std::string_view permissions) { CPlayerPrefs::SetString(PERMISSIONS_KEY, permissions); }
bool FaceController::HasPublishActions() { return GetPermissions().find("publish_actions") != std::string::npos; }
std::string FaceController::GetMyScores() { return CPlayerPrefs::GetString(MY_SCORES_KEY, ""); }
void FaceController::SetMyScores(std::string_view scores) { CPlayerPrefs::SetString(MY_SCORES_KEY, scores); }

int FaceController::GetMyScore(int level) { return Entry(CUtils::BuildListFromString(GetMyScores(), SPLIT), level); }

// With "5|7" stored, level 2 replaces the 7, level 3 appends, and level 4 changes nothing, so the
// list never gets gaps.
void FaceController::SetMyScore(int level, int score) {
  std::vector<int> scores = CUtils::BuildListFromString(GetMyScores(), SPLIT);
  if (level >= 1 && level <= static_cast<int>(scores.size()))
    scores[level - 1] = score;
  else if (level == static_cast<int>(scores.size()) + 1)
    scores.push_back(score);
  SetMyScores(CUtils::BuildStringFromCollection(scores, SPLIT));
}

std::string FaceController::GetFriendScores(int index) { return CPlayerPrefs::GetString(FriendScoresKey(index), ""); }
void FaceController::SetFriendScores(int index, std::string_view scores) {
  CPlayerPrefs::SetString(FriendScoresKey(index), scores);
}
int FaceController::GetFriendScore(int index, int level) {
  return Entry(CUtils::BuildListFromString(GetFriendScores(index), SPLIT), level);
}

std::vector<int> FaceController::GetFriendIndexesPassed(int level) {
  const std::vector<int> levels = CUtils::BuildListFromString(GetFriendLevels(), SPLIT);
  std::vector<int> passed;
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i] > level) passed.push_back(static_cast<int>(i));
  return passed;
}

int FaceController::GetInvitableOffset() { return CPlayerPrefs::GetInt(INVITABLE_OFFSET_KEY, 0); }
void FaceController::SetInvitableOffset(int offset) { CPlayerPrefs::SetInt(INVITABLE_OFFSET_KEY, offset); }
void FaceController::IncreaseInvitableOffset() { SetInvitableOffset(GetInvitableOffset() + 1); }

int FaceController::DayOfYear(double localSeconds) {
  using namespace std::chrono;
  // Rounding down keeps every second of a day on the same date, also before 1970, where a plain
  // cast would round towards zero.
  const sys_days day{days{static_cast<int>(std::floor(localSeconds / 86400.0))}};
  const year_month_day date{day};
  // The distance from 1 January plus one: 2678400 seconds are 31 days, which is 1 February 1970,
  // so the result is 32.
  return static_cast<int>((day - sys_days{date.year() / January / 1}).count()) + 1;
}

void FaceController::ChangeFriendLevels() {
  const std::string text = GetFriendLevels();
  if (text.empty()) return;
  const int today = DayOfYear(engine::WallClock::Now());
  if (GetDayChangeLevel() == today) return;
  SetDayChangeLevel(today);
  std::vector<int> levels = CUtils::BuildListFromString(text, SPLIT);
  // The cap is applied after the step: a friend at 199 who gains 2 would reach 201 and is kept at
  // 200.
  for (int& level : levels) level = std::min(level + engine::Random::Range(0, 3), CommonConst::TOTAL_LEVELS);
  SetFriendLevels(CUtils::BuildStringFromCollection(levels, SPLIT));
}
