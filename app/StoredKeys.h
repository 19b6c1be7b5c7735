#pragma once
// The keys the game keeps in a device store file: the rows of a file, for listing them (the
// store itself answers only for keys one names), and what the game reads for a key that is
// not saved.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One row of the file: its key, its `kind` column and the SQLite type of its value.
struct StoredRow {
  std::string key;
  std::int64_t kind = 0;
  int sqliteType = 0;
};

// Sorted by key; empty (with `error`) when the file cannot be read as a store. Read-only:
// the file is not changed.
std::optional<std::vector<StoredRow>> ListStoredRows(const std::filesystem::path& file, std::string& error);

// The value the game reads for `key` when nothing is saved under it, as text ("10",
// "true", "\"1.0\""); empty for keys whose default the caller gives (star counts, radio
// groups) or that the game does not read with a default.
std::optional<std::string> GameDefault(std::string_view key);

}  // namespace app
