#pragma once
// What the friends layer keeps for the whole run: each friend's loaded picture (by the
// friend's index, so the map does not load them again after every scene change) and the
// friends who can be invited.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "kit/scenes/CommonConst.h"

struct InvitableFriend {
  std::string id;
  std::string name;
  std::string avatarUrl;
  bool shouldInvite = false;
  // A picture already at hand (a development friends file); empty: load avatarUrl.
  engine::Sprite picture;
};

struct CGameState {
  static inline std::array<engine::Sprite, CommonConst::MAX_FRIEND_IN_MAP> friendAvatars;
  static inline std::vector<InvitableFriend> invitableFriends;
};
