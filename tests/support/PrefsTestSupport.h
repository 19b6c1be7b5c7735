#pragma once
// A protected preference store on a fresh file for each test, with test salts, and a
// capture of the log.
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "engine/storage/DeviceStore.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/Settings.h"
#include "tests/support/TempDir.h"

#include "tests/support/LogCapture.h"

namespace prefstest {

inline StoreSettings TestSalts(std::int32_t salt = 271828) {
  StoreSettings settings;
  settings.salt = salt;
  for (std::size_t i = 0; i < settings.derivationSalt.size(); ++i) {
    settings.derivationSalt[i] = static_cast<std::uint8_t>(0x31 + 7 * i);
  }
  return settings;
}

using testsupport::LogCapture;

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenStore(); }
  void TearDown() override { CPlayerPrefs::Close(); }

  // Saves and starts again on the same file, as the next run of the game would.
  void Restart(const StoreSettings& salts) {
    ASSERT_TRUE(CPlayerPrefs::Save());
    CPlayerPrefs::Close();
    store.reset();
    OpenStore(salts);
  }
  void Restart() { Restart(salts); }
  // Starts again on the same file without saving, as after the game was killed: only what
  // reached the disk is there.
  void RestartAfterCrash() {
    CPlayerPrefs::Close();
    store.reset();
    OpenStore();
  }

  void OpenStore(std::optional<StoreSettings> with = std::nullopt) {
    if (with) {
      salts = *with;
    }
    engine::StoreOpenResult opened = engine::DeviceStore::Open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    store = std::move(opened.store);
    CPlayerPrefs::Open(*store, salts);
  }

  // The raw store underneath.
  engine::DeviceStore& Raw() { return *store; }

  engine::testing::TempDir dir;
  std::filesystem::path file = dir / engine::DeviceStore::FILE_NAME;
  StoreSettings salts = TestSalts();
  std::optional<engine::DeviceStore> store;
};

}  // namespace prefstest
