#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

struct StoreOpenResult;

// The device's key-value store: string keys mapped to an int, a float or a string, kept in
// one SQLite file. Everything is read into memory at Open; reads and writes touch only that
// copy. Save() writes what changed since the last successful Save in one transaction, so
// the file holds either the old state or the new one, never a mix. Nothing is written on
// destruction: changes not saved are dropped.
//
// A key holds one value of one type. Setting it with another type replaces the value; a Get
// of another type than the stored one returns the caller's default.
//
// Another process holding the file (a second copy of the game, the `prefs` command) is
// waited for up to 1.5 s before an Open or a Save fails.
//
// The file uses SQLite's rollback journal with synchronous=FULL: a Save that returned true
// survives a crash or power loss, a Save cut short is rolled back at the next Open, and the
// file at rest is one file that can be moved aside whole if it is ever damaged. Saves are
// rare and small, so the extra syncs cost nothing noticeable.
class DeviceStore {
public:
  // The file name within the player's data folder.
  static constexpr std::string_view FILE_NAME = "store.sqlite3";

  // Opens or creates the store at `file`, creating missing folders. A file that is damaged
  // or not a store is renamed aside (see StoreOpenResult::movedAside) and a fresh empty
  // store takes its place. Anything else that prevents opening (no permission, a folder in
  // the way, the file locked by another process) leaves the file alone and returns no store.
  static StoreOpenResult Open(const std::filesystem::path& file);

  DeviceStore(DeviceStore&& other) noexcept;
  DeviceStore& operator=(DeviceStore&& other) noexcept;
  DeviceStore(const DeviceStore&) = delete;
  DeviceStore& operator=(const DeviceStore&) = delete;
  ~DeviceStore();

  const std::filesystem::path& Path() const { return path; }

  // Why a row of the file, with its `kind` column and the SQLite type of its value, is
  // not read as a value ("unknown kind 7", "a string entry holding no value"). Only rows
  // that Open skips are described.
  static std::string DescribeEntry(std::int64_t kind, int sqliteType);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes. On failure it logs why, returns false and keeps every change, so
  // the next Save tries them again.
  bool Save();

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  void SetInt(std::string_view key, std::int32_t value);
  // Floats come back bit for bit, -0 and infinities included; a NaN comes back as a NaN.
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  // Strings are bytes: any content, embedded NULs included, comes back unchanged.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);

private:
  using Value = std::variant<std::int32_t, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  struct DatabaseClose {
    void operator()(sqlite3* database) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseClose>;

  struct Attempt;
  static Attempt TryOpen(const std::filesystem::path& file);

  DeviceStore(std::filesystem::path file, Database database, Values values);

  void Set(std::string_view key, Value value);
  bool WriteChanges(std::string& error);

  std::filesystem::path path;
  Database database;
  Values values;
  // Keys set or deleted since the last successful Save.
  std::set<std::string, std::less<>> changedKeys;
  // DeleteAll was called since the last successful Save: the table is emptied first.
  bool clearOnSave = false;
};

struct StoreOpenResult {
  // Empty when the store could not be opened; `error` then says why.
  std::optional<DeviceStore> store;
  std::string error;
  // Where a damaged file was moved, when one was; the player should be told that their
  // saved data was reset. Empty otherwise.
  std::filesystem::path movedAside;
};

}  // namespace engine
