#pragma once
// The development friends file (--friends-file): friends with names, levels and picture
// files, so that the map's faces and the invite dialog can be seen without a social
// network.
//
//   {"friends": [{"name": "Ann", "level": 12, "avatar": "faces/ann.png", "id": "ann"}, ...]}
//
// "name" (1 to 40 characters) and "level" (1 to 200) are required; "avatar" is a picture
// file (PNG, JPEG, GIF or BMP, at most 1 MB and 1024 pixels a side) relative to the
// friends file's folder; "id" (default: the name) is what an invitation names. At most 200
// friends. Any fault refuses the whole file with a message naming the friend and field.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace app {

struct FriendEntry {
  std::string id;
  std::string name;
  int level = 1;
  std::string avatar;       // as written in the file
  engine::ImagePtr picture;  // decoded; null without "avatar"
};

struct FriendsData {
  std::vector<FriendEntry> friends;
};

constexpr std::size_t MAX_FRIENDS = 200;
constexpr std::size_t MAX_FRIEND_NAME = 40;

// `folder` is where avatar files are looked for.
std::optional<FriendsData> ParseFriends(std::string_view text, const std::filesystem::path& folder,
                                        std::string& error);
std::optional<FriendsData> ReadFriendsFile(const std::filesystem::path& file, std::string& error);

// Writes the friends' levels and picture names to the saved game's friends' keys, and
// hands the pictures and the invite list to the friends layer.
void ApplyFriends(const FriendsData& data);

}  // namespace app
