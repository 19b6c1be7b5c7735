/*
 * Forwards each call to SQLite's C API on one owned statement handle, passing result codes back
 * unchanged. Use runs from the constructor through Bind, Step and the Column reads, then Reset
 * before another run.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

// The member order matters: statement is set to null first, then filled by the prepare call that
// initializes prepareResult. The length is passed, so the view needs no terminating NUL.
SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql)
    : prepareResult(sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement, nullptr)) {}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement);
}

int SqliteStatement::BindInt(int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
  return sqlite3_bind_double(statement, index, value);
}

int SqliteStatement::BindText(int index, std::string_view value) {
  // A non-null pointer even for "", which SQLite would otherwise store as NULL.
  const char* data = value.empty() ? "" : value.data();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view may end before Step.
  return sqlite3_bind_text64(statement, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::BindNull(int index) {
  return sqlite3_bind_null(statement, index);
}

int SqliteStatement::Step() {
  return sqlite3_step(statement);
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement);
  // sqlite3_reset keeps the old bindings; without this, a parameter left unbound would reuse the
  // last run's value.
  sqlite3_clear_bindings(statement);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(statement, column);
  // Asked after the text call, which may convert the value and so change its length.
  const int size = sqlite3_column_bytes(statement, column);
  if (text == nullptr || size <= 0) {
    return {};
  }
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

}  // namespace engine
