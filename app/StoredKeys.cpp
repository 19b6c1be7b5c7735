#include "app/StoredKeys.h"

#include <memory>

#include <sqlite3.h>

namespace app {

std::optional<std::vector<std::string>> ListStoredKeys(const std::filesystem::path& file, std::string& error) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close_v2);
  if (opened != SQLITE_OK) {
    error = file.string() + ": " + (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
    return std::nullopt;
  }
  sqlite3_stmt* rawStatement = nullptr;
  if (sqlite3_prepare_v2(raw, "SELECT key FROM entries ORDER BY key", -1, &rawStatement, nullptr) != SQLITE_OK) {
    error = file.string() + ": " + sqlite3_errmsg(raw);
    return std::nullopt;
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(rawStatement, sqlite3_finalize);
  std::vector<std::string> keys;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rawStatement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rawStatement, 0));
    keys.emplace_back(text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(rawStatement, 0)))
                                      : std::string());
  }
  if (result != SQLITE_DONE) {
    error = file.string() + ": " + sqlite3_errmsg(raw);
    return std::nullopt;
  }
  return keys;
}

}  // namespace app
