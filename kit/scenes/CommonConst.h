#pragma once
// The social features' fixed numbers: how many friends an invitation must reach, how many
// avatars the map shows, their picture size and the number of levels a friend can reach.
#include <string_view>

struct CommonConst {
  static constexpr bool HAS_INVITE_FRIEND = true;
  static constexpr int MIN_INVITE_FRIEND = 40;
  static constexpr int MAX_INVITE_FRIEND = 50;
  static constexpr int MIN_LEVEL_TO_RATE = 3;
  static constexpr int MAX_FRIEND_IN_MAP = 15;
  static constexpr int FACE_AVATAR_SIZE = 100;
  static constexpr int TOTAL_LEVELS = 200;
  static constexpr bool ENCRYPTION_PREFS = true;

  static constexpr int GetTargetScore(int /*level*/) { return 1000; }
};
