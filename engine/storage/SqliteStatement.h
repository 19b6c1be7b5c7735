#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared SQLite statement, finalized when it goes out of scope. Values only ever
// reach SQL through the Bind calls.
class SqliteStatement {
public:
  SqliteStatement(sqlite3* database, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // SQLITE_OK when the statement compiled; every other call is then meaningless.
  int PrepareResult() const { return prepareResult; }

  // Parameters count from 1. Each returns an SQLite result code.
  int BindInt(int index, std::int64_t value);
  int BindDouble(int index, double value);
  int BindText(int index, std::string_view value);
  int BindNull(int index);

  // SQLITE_ROW while rows remain, SQLITE_DONE at the end, else an error code.
  int Step();
  // Ready to run again with new bindings.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  // Text or blob bytes, embedded NULs included.
  std::string ColumnText(int column) const;

private:
  sqlite3_stmt* statement = nullptr;
  int prepareResult;
};

}  // namespace engine
