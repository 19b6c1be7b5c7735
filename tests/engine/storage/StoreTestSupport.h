#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "engine/storage/DeviceStore.h"

#include "tests/support/LogCapture.h"

namespace engine::storetest {

// Opens a store that is expected to open cleanly.
inline DeviceStore OpenStore(const std::filesystem::path& file) {
  StoreOpenResult result = DeviceStore::Open(file);
  EXPECT_EQ(result.error, "");
  EXPECT_TRUE(result.movedAside.empty()) << result.movedAside;
  return std::move(result.store).value();
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using testsupport::LogCapture;

// A second connection to the store's file, as another process would hold it.
class RawConnection {
public:
  explicit RawConnection(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  }
  ~RawConnection() { sqlite3_close(database); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // Runs SQL without parameters and returns the result code.
  int Exec(const std::string& sql) { return sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr); }

  // The first column of the first row of a query, as integer.
  std::int64_t QueryInt(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = -1;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
  }

private:
  sqlite3* database = nullptr;
};

}  // namespace engine::storetest
