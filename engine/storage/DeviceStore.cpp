/*
 * Keeps typed key-value entries in memory, backed by an SQLite file. Open loads the table into
 * `values`; after that reads and writes touch memory only, while changedKeys and clearOnSave
 * record what the file still lacks. Save writes those differences in one transaction and forgets
 * them only once it has committed. A damaged file is moved aside and replaced by an empty store,
 * whereas other failures to open are reported and leave the file where it is.
 */
#include "engine/storage/DeviceStore.h"

#include <bit>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "engine/storage/MoveAside.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

namespace {

// The `kind` column: which of the three value types a row holds.
constexpr std::int64_t KIND_INT = 1;
// These numbers are stored in the file, so changing one would make rows already saved unreadable
// or give them another type.
constexpr std::int64_t KIND_FLOAT = 2;
constexpr std::int64_t KIND_STRING = 3;

// `value` has no declared type, so SQLite keeps whatever type was bound; loading checks that type
// against `kind`.
constexpr char CREATE_TABLE[] =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr char SELECT_ALL[] = "SELECT key, kind, value FROM entries";
constexpr char UPSERT[] = "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr char DELETE_ONE[] = "DELETE FROM entries WHERE key = ?1";
constexpr char DELETE_EVERY[] = "DELETE FROM entries";

// How long a statement waits for another process (a `prefs` command, a second copy of the
// game) to release the file before it fails.
constexpr int BUSY_TIMEOUT_MS = 1500;

// DAMAGED makes Open move the file aside. FAILED covers the rest, such as a locked file, where the
// data may be fine and must stay in place.
enum class OpenOutcome { OPENED, DAMAGED, FAILED };

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Comparing the index first makes int 1 and float 1 different values, and guarantees that the
// std::get<float> on `b` below cannot throw.
bool SameValue(const auto& a, const auto& b) {
  if (a.index() != b.index()) {
    return false;
  }
  // Floats compare bitwise: with ==, a -0 written over 0 would never reach the file.
  if (const float* fa = std::get_if<float>(&a)) {
    // Comparing bits also lets a NaN equal the same NaN; with == it would count as a change on
    // every Set.
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Binds the kind and the value of an entry as parameters 2 and 3.
int BindValue(SqliteStatement& statement, const auto& value) {
  if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
    const int result = statement.BindInt(2, KIND_INT);
    return result != SQLITE_OK ? result : statement.BindInt(3, *number);
  }
  if (const float* real = std::get_if<float>(&value)) {
    const int result = statement.BindInt(2, KIND_FLOAT);
    if (result != SQLITE_OK) {
      return result;
    }
    // SQLite has no NaN; it is kept as NULL and read back as NaN.
    return std::isnan(*real) ? statement.BindNull(3) : statement.BindDouble(3, *real);
  }
  const int result = statement.BindInt(2, KIND_STRING);
  return result != SQLITE_OK ? result : statement.BindText(3, std::get<std::string>(value));
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a float";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "no value";
  }
}

}  // namespace

// Expects a row that loading has already refused, so an integer under KIND_INT can only have
// failed the 32-bit range test.
std::string DeviceStore::DescribeEntry(std::int64_t kind, int type) {
  switch (kind) {
    case KIND_INT:
      return type == SQLITE_INTEGER ? "an int entry holding an integer beyond 32 bits"
                                    : std::string("an int entry holding ") + TypeName(type);
    case KIND_FLOAT: return std::string("a float entry holding ") + TypeName(type);
    case KIND_STRING: return std::string("a string entry holding ") + TypeName(type);
    default: return "unknown kind " + std::to_string(kind);
  }
}

namespace {

// SQLite may fail to allocate even the handle; the text then comes from the result code alone.
std::string Describe(sqlite3* database, int result) {
  return database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(result);
}

}  // namespace

// Starts out as FAILED, so success has to be set explicitly. After a failure `values` may be
// partly filled, and Open uses it only for OPENED.
struct DeviceStore::Attempt {
  OpenOutcome outcome = OpenOutcome::FAILED;
  std::string problem;
  Database database;
  Values values;
};

// If statements are still unfinalised, sqlite3_close_v2 delays the close until the last one is
// gone, where sqlite3_close would refuse.
void DeviceStore::DatabaseClose::operator()(sqlite3* database) const {
  sqlite3_close_v2(database);
}

DeviceStore::DeviceStore(std::filesystem::path file, Database openDatabase, Values loaded)
    : path(std::move(file)), database(std::move(openDatabase)), values(std::move(loaded)) {}

DeviceStore::DeviceStore(DeviceStore&& other) noexcept = default;
DeviceStore& DeviceStore::operator=(DeviceStore&& other) noexcept = default;
// Closes the database without saving: changes made since the last successful Save are lost.
DeviceStore::~DeviceStore() = default;

// The order matters: the busy timeout is set before the first statement can meet a lock, and the
// integrity check runs before CREATE TABLE, so a file that fails it is not given a table.
DeviceStore::Attempt DeviceStore::TryOpen(const std::filesystem::path& file) {
  Attempt attempt;
  // Moves `attempt` out, so each call has to be returned at once and `attempt` not used
  // afterwards.
  const auto fail = [&attempt](int result, std::string what) {
    attempt.outcome = IsDamage(result) ? OpenOutcome::DAMAGED : OpenOutcome::FAILED;
    attempt.problem = std::move(what);
    return std::move(attempt);
  };

  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A failed open usually still yields a handle, so it is owned before the result is tested and
  // gets closed on that path too.
  attempt.database.reset(raw);
  if (opened != SQLITE_OK) {
    return fail(opened, Describe(raw, opened));
  }
  sqlite3* db = attempt.database.get();
  sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
  // The first statement to read the file is also the first to find it is not a database.
  for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
    // With the DELETE journal mode the journal file is removed after each commit, and FULL waits
    // for the disk, so a committed save survives a power cut.
    const int result = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
      return fail(result, Describe(db, result));
    }
  }
  {
    SqliteStatement check(db, "PRAGMA quick_check");
    if (check.PrepareResult() != SQLITE_OK) {
      return fail(check.PrepareResult(), Describe(db, check.PrepareResult()));
    }
    const int result = check.Step();
    if (result != SQLITE_ROW) {
      return fail(result, Describe(db, result));
    }
    // quick_check answers with the single row "ok" or with rows describing problems, of which the
    // first is kept for the message.
    if (const std::string verdict = check.ColumnText(0); verdict != "ok") {
      attempt.outcome = OpenOutcome::DAMAGED;
      attempt.problem = "integrity check: " + verdict;
      return attempt;
    }
  }
  if (const int result = sqlite3_exec(db, CREATE_TABLE, nullptr, nullptr, nullptr); result != SQLITE_OK) {
    return fail(result, Describe(db, result));
  }
  SqliteStatement select(db, SELECT_ALL);
  if (select.PrepareResult() != SQLITE_OK) {
    // A valid database whose table has other columns is not a store this game can use.
    const int result = select.PrepareResult();
    // CREATE TABLE IF NOT EXISTS accepts an existing `entries` table whatever its columns, so a
    // mismatch first shows when this query is prepared.
    const bool foreign = (result & 0xff) == SQLITE_ERROR;
    attempt.outcome = foreign || IsDamage(result) ? OpenOutcome::DAMAGED : OpenOutcome::FAILED;
    attempt.problem = (foreign ? "not a store of this game: " : "") + Describe(db, result);
    return attempt;
  }
  int result = SQLITE_OK;
  while ((result = select.Step()) == SQLITE_ROW) {
    std::string key = select.ColumnText(0);
    const std::int64_t kind = select.ColumnInt(1);
    const int type = select.ColumnType(2);
    // The range is tested on the 64-bit value before narrowing: 2147483648, one above the maximum,
    // is skipped with a warning instead of wrapping to a negative number.
    if (kind == KIND_INT && type == SQLITE_INTEGER && select.ColumnInt(2) >= std::numeric_limits<std::int32_t>::min() &&
        select.ColumnInt(2) <= std::numeric_limits<std::int32_t>::max()) {
      attempt.values.emplace(std::move(key), static_cast<std::int32_t>(select.ColumnInt(2)));
    } else if (kind == KIND_FLOAT && type == SQLITE_FLOAT) {
      // Each float was widened to a double when written, which is exact, so narrowing it gives the
      // same float back.
      attempt.values.emplace(std::move(key), static_cast<float>(select.ColumnDouble(2)));
    } else if (kind == KIND_FLOAT && type == SQLITE_NULL) {
      attempt.values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
    } else if (kind == KIND_STRING && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      attempt.values.emplace(std::move(key), select.ColumnText(2));
    } else {
      // Left in the file untouched; a later Set of the key replaces it.
      spdlog::warn("Store {}: ignoring entry \"{}\": {}", file.string(), key, DescribeEntry(kind, type));
    }
  }
  // The loop stops at anything but a row, and only SQLITE_DONE means the whole table was read.
  // Accepting a partial load would make the missing keys look absent.
  if (result != SQLITE_DONE) {
    return fail(result, Describe(db, result));
  }
  attempt.outcome = OpenOutcome::OPENED;
  return attempt;
}

// The result carries either a store or an error text. `movedAside` can accompany both, since the
// second attempt may fail after the rename.
StoreOpenResult DeviceStore::Open(const std::filesystem::path& file) {
  StoreOpenResult result;
  if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
      result.error = "cannot create the folder " + folder.string() + ": " + failure.message();
      spdlog::error("Store {}: {}", file.string(), result.error);
      return result;
    }
  }
  Attempt attempt = TryOpen(file);
  if (attempt.outcome == OpenOutcome::DAMAGED) {
    // Close before renaming so no handle still points at the old file.
    attempt.database.reset();
    std::string moveError;
    const std::optional<std::filesystem::path> aside = MoveAside(file, moveError);
    if (!aside) {
      result.error = "the store is damaged (" + attempt.problem + ") and could not be moved aside: " + moveError;
      spdlog::error("Store {}: {}", file.string(), result.error);
      return result;
    }
    spdlog::error("Store {} is damaged ({}); moved it to {} and starting with an empty store", file.string(),
                  attempt.problem, aside->string());
    result.movedAside = *aside;
    // There is one retry only; a second failure of any kind is reported below.
    attempt = TryOpen(file);
  }
  if (attempt.outcome != OpenOutcome::OPENED) {
    result.error = "cannot open the store: " + attempt.problem;
    spdlog::error("Store {}: {}", file.string(), result.error);
    return result;
  }
  result.store = DeviceStore(file, std::move(attempt.database), std::move(attempt.values));
  return result;
}

bool DeviceStore::HasKey(std::string_view key) const {
  return values.find(key) != values.end();
}

// A key in changedKeys without an entry in `values` is how WriteChanges knows to delete the row.
// Deleting an absent key records nothing and so causes no write.
void DeviceStore::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) {
    return;
  }
  values.erase(found);
  changedKeys.emplace(key);
}

// Emptying the table makes earlier pending changes pointless, so they are dropped. Keys set
// afterwards are collected anew and written after the delete. Rows that loading ignored disappear
// from the file too.
void DeviceStore::DeleteAll() {
  values.clear();
  changedKeys.clear();
  clearOnSave = true;
}

// An entry of another type counts as missing and is never converted: GetInt on a key holding the
// float 3 returns the default. GetFloat and GetString follow the same rule.
std::int32_t DeviceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = values.find(key);
  const std::int32_t* value = found != values.end() ? std::get_if<std::int32_t>(&found->second) : nullptr;
  return value != nullptr ? *value : defaultValue;
}

float DeviceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto found = values.find(key);
  const float* value = found != values.end() ? std::get_if<float>(&found->second) : nullptr;
  return value != nullptr ? *value : defaultValue;
}

std::string DeviceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values.find(key);
  const std::string* value = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
  return value != nullptr ? *value : std::string(defaultValue);
}

void DeviceStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, value);
}

void DeviceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void DeviceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// Setting an equal value returns before the key is marked, so it costs no write at the next Save.
void DeviceStore::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  if (found != values.end()) {
    if (SameValue(found->second, value)) {
      return;
    }
    found->second = std::move(value);
  } else {
    values.emplace(std::string(key), std::move(value));
  }
  // Only the key is noted. Save looks up its value at that time, so of several Sets in between
  // only the last reaches the file.
  changedKeys.emplace(key);
}

bool DeviceStore::Save() {
  // With nothing pending this succeeds without touching the file, even if no database is open.
  if (!clearOnSave && changedKeys.empty()) {
    return true;
  }
  std::string error;
  if (!database) {
    error = "the store is not open";
  } else if (!WriteChanges(error)) {
    // Autocommit is off only while a transaction is open. A failed BEGIN starts none, and SQLite
    // ends some failed ones itself; a ROLLBACK would then be an error.
    if (sqlite3_get_autocommit(database.get()) == 0) {
      sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
  } else {
    changedKeys.clear();
    clearOnSave = false;
    return true;
  }
  spdlog::error("Could not save the store {}: {}; the changes stay in memory for the next save", path.string(), error);
  return false;
}

// May return false with the transaction still open; Save rolls it back. `error` is filled at the
// failing step, before the rollback can replace SQLite's message.
bool DeviceStore::WriteChanges(std::string& error) {
  sqlite3* db = database.get();
  const auto failed = [&error, db](std::string_view step) {
    error = std::string(step) + ": " + sqlite3_errmsg(db);
    return false;
  };
  // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway.
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return failed("begin");
  }
  // Has to come before the upserts, or it would wipe the keys set since DeleteAll.
  if (clearOnSave && sqlite3_exec(db, DELETE_EVERY, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return failed("delete all");
  }
  SqliteStatement upsert(db, UPSERT);
  SqliteStatement remove(db, DELETE_ONE);
  if (upsert.PrepareResult() != SQLITE_OK || remove.PrepareResult() != SQLITE_OK) {
    return failed("prepare");
  }
  for (const std::string& key : changedKeys) {
    const auto found = values.find(key);
    SqliteStatement& statement = found != values.end() ? upsert : remove;
    // A statement that has been stepped must be reset before it can be bound again, and both are
    // reused for one key after another.
    statement.Reset();
    int bound = statement.BindText(1, key);
    if (bound == SQLITE_OK && found != values.end()) {
      bound = BindValue(statement, found->second);
    }
    if (bound != SQLITE_OK) {
      return failed("bind");
    }
    if (statement.Step() != SQLITE_DONE) {
      return failed(found != values.end() ? "write" : "delete");
    }
  }
  // The commit can still fail, for instance while another process is reading the file, so success
  // is reported only after it.
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return failed("commit");
  }
  return true;
}

}  // namespace engine
