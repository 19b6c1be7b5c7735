/*
 * Reads the rows of a store file with its own SQLite query, and looks up the default text for a
 * key in two constant tables. The two functions share no state: ListStoredRows opens and closes
 * its own connection on each call, and GameDefault never touches a file.
 */
#include "app/StoredKeys.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <sqlite3.h>

namespace app {
namespace {

// A reader waits this long for the game to finish a Save before it gives up.
constexpr int BUSY_TIMEOUT_MS = 1500;

struct ExactDefault {
  std::string_view key;
  std::string_view value;
};

// Text defaults carry their own quote marks, so an empty string is still visible when printed.
constexpr ExactDefault EXACT_DEFAULTS[] = {
    {"coins", "10"},
    {"current_level", "1"},
    {"unlocked_level", "1"},
    {"moved_level", "1"},
    {"leaderboard_score", "0"},
    {"levelCanon", "0"},
    {"music_enabled", "true"},
    {"sound_enabled", "true"},
    {"android_version", "\"1.0\""},
    {"ios_version", "\"1.0\""},
    {"BANNER_TIME_TO_SHOW", "0"},
    {"INISITIAL_TIME_TO_SHOW", "0"},
    {"videoclick", "0"},
    {"rate_game", "false"},
    {"facebook_friends_levels", "\"\""},
    {"facebook_friends_avatar_urls", "\"\""},
    {"facebook_daychange_level", "-1"},
};

// Keys with a number or a name inside: prefix + something + suffix.
struct PatternDefault {
  std::string_view prefix;
  std::string_view suffix;
  bool numberInside;
  std::string_view value;
};

// The first match wins, so "like_page_x_time" gives "false" from its prefix and never reaches the
// "_time" entry, which has no prefix and takes whatever is left.
constexpr PatternDefault PATTERN_DEFAULTS[] = {
    {"booster_", "_number", true, "2"},
    {"num_attempt_level_", "", true, "0"},
    {"show_tip_level_", "", true, "false"},
    {"is_guide_", "_done", false, "false"},
    {"numof_enter_scene_", "", false, "0"},
    {"like_page_", "", false, "false"},
    // The timed actions ("rewarded_video_time", "ask_rate_time" and the clock texts).
    {"", "_time", false, "0"},
};

bool Matches(std::string_view key, const PatternDefault& pattern) {
  // Requiring a longer key keeps prefix and suffix from overlapping and the inside from being
  // empty: "booster_3_number" has 16 characters against 8 + 7, leaving "3", while
  // "booster__number" has just 15 and fails.
  if (key.size() <= pattern.prefix.size() + pattern.suffix.size() || !key.starts_with(pattern.prefix) ||
      !key.ends_with(pattern.suffix)) {
    return false;
  }
  const std::string_view inside = key.substr(pattern.prefix.size(), key.size() - pattern.prefix.size() - pattern.suffix.size());
  return !pattern.numberInside ||
         std::all_of(inside.begin(), inside.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::optional<std::vector<StoredRow>> ListStoredRows(const std::filesystem::path& file, std::string& error) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before the result is
  // checked.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close_v2);
  if (opened != SQLITE_OK) {
    // Without a handle there is no connection to ask, so the message comes from the result code.
    error = file.string() + ": " + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
    return std::nullopt;
  }
  sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
  sqlite3_stmt* rawStatement = nullptr;
  if (sqlite3_prepare_v2(raw, "SELECT key, kind, value FROM entries ORDER BY key", -1, &rawStatement, nullptr) !=
      SQLITE_OK) {
    error = file.string() + ": " + sqlite3_errmsg(raw);
    return std::nullopt;
  }
  // Declared after the database so that it is destroyed first, finalizing the statement before the
  // connection closes.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(rawStatement, sqlite3_finalize);
  std::vector<StoredRow> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rawStatement)) == SQLITE_ROW) {
    // The text is fetched before its byte count, which then measures that UTF-8 form; a NULL key
    // becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rawStatement, 0));
    rows.push_back(
        {text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(rawStatement, 0))) : std::string(),
         sqlite3_column_int64(rawStatement, 1), sqlite3_column_type(rawStatement, 2)});
  }
  // The loop also ends on an error, such as a lock outlasting the timeout; rows read so far are
  // then dropped rather than returned as a full list.
  if (result != SQLITE_DONE) {
    error = file.string() + ": " + sqlite3_errmsg(raw);
    return std::nullopt;
  }
  return rows;
}

std::optional<std::string> GameDefault(std::string_view key) {
  for (const ExactDefault& exact : EXACT_DEFAULTS) {
    if (exact.key == key) {
      return std::string(exact.value);
    }
  }
  for (const PatternDefault& pattern : PATTERN_DEFAULTS) {
    if (Matches(key, pattern)) {
      return std::string(pattern.value);
    }
  }
  return std::nullopt;
}

}  // namespace app
