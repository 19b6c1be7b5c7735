#pragma once
// The friends' data the game keeps in the preference store: their levels and picture
// addresses (in the same order), the player's own picture, permissions and scores per
// level, each friend's scores and the invite paging offset. Lists are kept as texts
// separated by "|". Nothing in the game fills them from a social network; a development
// run can (--friends-file).
#include <string>
#include <string_view>
#include <vector>

class FaceController {
 public:
  static constexpr std::string_view FRIENDS_LEVELS_KEY = "facebook_friends_levels";
  static constexpr std::string_view FRIENDS_AVATAR_URLS_KEY = "facebook_friends_avatar_urls";
  static constexpr std::string_view DAY_CHANGE_LEVEL_KEY = "facebook_daychange_level";
  static constexpr std::string_view MY_AVATAR_URL_KEY = "facebook_my_avatar_url";
  static constexpr std::string_view PERMISSIONS_KEY = "facebook_permissions";
  static constexpr std::string_view MY_SCORES_KEY = "facebook_my_scores";
  static constexpr std::string_view FRIEND_SCORES_PREFIX = "facebook_friends_scores_";
  static constexpr std::string_view INVITABLE_OFFSET_KEY = "invitable_offset";
  static constexpr char SPLIT = '|';

  static std::string GetFriendLevels();
  static void SetFriendLevels(std::string_view levels);
  static std::string GetFriendAvatarUrls();
  static void SetFriendAvatarUrls(std::string_view urls);
  // The friend's address; "" when `index` is out of range.
  static std::string GetFriendAvatarUrl(int index);
  // -1 when the levels never advanced.
  static int GetDayChangeLevel();
  static void SetDayChangeLevel(int dayOfYear);
  static std::string GetMyAvatarUrl();
  static void SetMyAvatarUrl(std::string_view url);
  static std::string GetPermissions();
  static void SetPermissions(std::string_view permissions);
  static bool HasPublishActions();
  static std::string GetMyScores();
  static void SetMyScores(std::string_view scores);
  // 1-based level; 0 when the list is shorter.
  static int GetMyScore(int level);
  // Replaces the level's entry, or appends it when it is exactly one past the end;
  // any other level leaves the list as it is.
  static void SetMyScore(int level, int score);
  static std::string GetFriendScores(int index);
  static void SetFriendScores(int index, std::string_view scores);
  static int GetFriendScore(int index, int level);
  // Indexes of the friends whose level is above `level`.
  static std::vector<int> GetFriendIndexesPassed(int level);
  static int GetInvitableOffset();
  static void SetInvitableOffset(int offset);
  static void IncreaseInvitableOffset();

  // Once per calendar day (by the wall clock's day of the year): every friend's level
  // goes up by 0, 1 or 2 (engine::Random), capped at CommonConst::TOTAL_LEVELS. Nothing
  // when there are no friends' levels or it already happened today.
  static void ChangeFriendLevels();
  // The day of the year (1 to 366) of local seconds since 1970.
  static int DayOfYear(double localSeconds);
};
