/*
 * Turns a JSON list of friends into checked entries with decoded pictures, then puts them into the
 * game's state. ReadFriendsFile loads the text and passes it to ParseFriends, which runs
 * ReadFriend on one element after another and stops at the first fault. The error text grows on
 * the way out: the field's fault, then the friend's number, then the file's name. Reading and
 * applying are separate steps, so a caller can refuse a bad file before ApplyFriends replaces the
 * lists in CGameState.
 */
#include "app/FriendsFile.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/SafeText.h"
#include "engine/render/ImageDecode.h"
#include "kit/scenes/CGameState.h"
#include "kit/scenes/CUtils.h"
#include "kit/scenes/CommonConst.h"
#include "kit/scenes/FaceController.h"
#include "kit/scenes/PictureCache.h"

namespace app {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

// Used for the friends file and for the avatar files. Returns the bytes, or nothing with `error`
// set. The status follows symbolic links, so a link to a regular file is accepted.
std::optional<std::string> ReadCapped(const std::filesystem::path& file, std::size_t cap, std::string& error) {
  const std::string shown = engine::SafeUtf8(file.string());
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(file, failed);
  if (failed || !std::filesystem::exists(status)) {
    error = "'" + shown + "' does not exist";
    return std::nullopt;
  }
  if (std::filesystem::is_directory(status)) {
    error = "'" + shown + "' is a directory";
    return std::nullopt;
  }
  // A pipe or a device has no size to hold against the cap, and opening a pipe could wait for a
  // writer.
  if (!std::filesystem::is_regular_file(status)) {
    error = "'" + shown + "' is not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, failed);
  if (failed) {
    error = "cannot read '" + shown + "'";
    return std::nullopt;
  }
  // Checked before reading, so that a huge file is not loaded into memory first. A file of exactly
  // `cap` bytes passes.
  if (size > cap) {
    error = fmt::format("'{}' is larger than {} bytes", shown, cap);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  // A stream that could not be opened has its fail bit set without the end bit, and is caught
  // here. An empty file passes and gives an empty string.
  if (!in.good() && !in.eof()) {
    error = "cannot read '" + shown + "'";
    return std::nullopt;
  }
  return text;
}

// The result says whether the caller may go on, not whether the key was there: an absent optional
// key gives true and leaves `field` as it was.
bool Text(const nlohmann::json& node, const char* key, std::string& field, bool required, std::string& why) {
  const auto found = node.find(key);
  if (found == node.end()) {
    if (required) why = fmt::format("\"{}\" is missing", key);
    return !required;
  }
  if (!found->is_string()) {
    why = fmt::format("\"{}\" must be a text", key);
    return false;
  }
  field = found->get<std::string>();
  return true;
}

std::optional<FriendEntry> ReadFriend(const nlohmann::json& node, const std::filesystem::path& folder,
                                      std::string& why) {
  if (!node.is_object()) {
    why = "is not an object";
    return std::nullopt;
  }
  FriendEntry entry;
  // The chain stops at the first field that fails, so `why` keeps that field's message.
  if (!Text(node, "name", entry.name, true, why) || !Text(node, "id", entry.id, false, why) ||
      !Text(node, "avatar", entry.avatar, false, why))
    return std::nullopt;
  if (entry.name.empty() || entry.name.size() > MAX_FRIEND_NAME || engine::SafeUtf8(entry.name) != entry.name) {
    why = fmt::format("\"name\" must be 1 to {} characters of UTF-8", MAX_FRIEND_NAME);
    return std::nullopt;
  }
  // Covers an absent "id" and an empty one. It comes before the comma test, so a friend named
  // "A,B" without an id is refused too.
  if (entry.id.empty()) entry.id = entry.name;
  // Ids are joined with "," and picture names with "|" in the saved lists.
  if (entry.id.find(',') != std::string::npos) {
    why = "\"id\" must not contain ','";
    return std::nullopt;
  }
  const auto level = node.find("level");
  // The type is tested before the value is read, because get would throw on a text. The range is
  // tested in 64 bits, before the narrowing to int below: 4294967297 would become 1 in a 32-bit
  // int and pass. A level written as 12.0 is refused, being a floating-point number.
  if (level == node.end() || !level->is_number_integer() || level->get<std::int64_t>() < 1 ||
      level->get<std::int64_t>() > CommonConst::TOTAL_LEVELS) {
    why = fmt::format("\"level\" must be a whole number from 1 to {}", CommonConst::TOTAL_LEVELS);
    return std::nullopt;
  }
  entry.level = level->get<int>();
  if (!entry.avatar.empty()) {
    if (entry.avatar.find(FaceController::SPLIT) != std::string::npos) {
      why = "\"avatar\" must not contain '|'";
      return std::nullopt;
    }
    std::string problem;
    const std::optional<std::string> bytes = ReadCapped(folder / entry.avatar, MAX_FILE_BYTES, problem);
    if (!bytes) {
      why = "\"avatar\": " + problem;
      return std::nullopt;
    }
    std::optional<engine::Image> image = engine::DecodeImage(
        {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, PictureCache::MAX_SIDE, problem);
    if (!image) {
      why = "\"avatar\" '" + engine::SafeUtf8(entry.avatar) + "': " + problem;
      return std::nullopt;
    }
    // Shared and const, so copies of the entry and the sprite made from it can use the same
    // pixels.
    entry.picture = std::make_shared<const engine::Image>(std::move(*image));
  }
  return entry;
}

}  // namespace

std::optional<FriendsData> ParseFriends(std::string_view text, const std::filesystem::path& folder,
                                        std::string& error) {
  // The `false` turns exceptions off: text that is not JSON gives a discarded value, tested next.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  const auto list = document.is_object() ? document.find("friends") : document.end();
  if (!document.is_object() || list == document.end() || !list->is_array()) {
    error = "must be an object with a list \"friends\"";
    return std::nullopt;
  }
  if (list->size() > MAX_FRIENDS) {
    error = fmt::format("has {} friends; at most {} are allowed", list->size(), MAX_FRIENDS);
    return std::nullopt;
  }
  FriendsData data;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string why;
    std::optional<FriendEntry> entry = ReadFriend((*list)[i], folder, why);
    if (!entry) {
      // Friends are counted from 1 in messages, so a fault in element 2 of the list is reported as
      // "friend 3".
      error = fmt::format("friend {}: {}", i + 1, why);
      return std::nullopt;
    }
    data.friends.push_back(std::move(*entry));
  }
  return data;
}

std::optional<FriendsData> ReadFriendsFile(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadCapped(file, MAX_FILE_BYTES, error);
  if (!text) return std::nullopt;
  // Avatar paths start from the friends file's own folder, not from the working directory.
  std::optional<FriendsData> data = ParseFriends(*text, file.parent_path(), error);
  // ReadCapped's messages name the file already, so the name is put in front of the parser's
  // messages alone.
  if (!data) error = "'" + engine::SafeUtf8(file.string()) + "': " + error;
  return data;
}

// Replaces the earlier friends rather than adding to them. Levels and avatar names are collected
// in step, so the same position in both belongs to the same friend; a friend without a picture
// adds an empty name to hold the place.
void ApplyFriends(const FriendsData& data) {
  std::vector<int> levels;
  std::vector<std::string> avatars;
  CGameState::invitableFriends.clear();
  CGameState::friendAvatars = {};
  for (std::size_t i = 0; i < data.friends.size(); ++i) {
    const FriendEntry& entry = data.friends[i];
    levels.push_back(entry.level);
    avatars.push_back(entry.avatar);
    const engine::Sprite picture =
        entry.picture
            ? PictureCache::CreateSprite(entry.picture, CommonConst::FACE_AVATAR_SIZE, CommonConst::FACE_AVATAR_SIZE)
            : engine::Sprite{};
    // `friendAvatars` may have fewer places than there are friends. Those past its end still get
    // into the invite list and the two saved strings.
    if (i < CGameState::friendAvatars.size()) CGameState::friendAvatars[i] = picture;
    // The pictures are at hand; there is no address to download them from.
    CGameState::invitableFriends.push_back({entry.id, entry.name, "", false, picture});
  }
  FaceController::SetFriendLevels(CUtils::BuildStringFromCollection(levels, FaceController::SPLIT));
  FaceController::SetFriendAvatarUrls(CUtils::BuildStringFromCollection(avatars, FaceController::SPLIT));
}

}  // namespace app
