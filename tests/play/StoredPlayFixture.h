#pragma once
// The real play scene over a fresh preference store, so what a level counts and keeps can
// be read back.
#include <optional>

#include "engine/storage/DeviceStore.h"
#include "kit/store/CPlayerPrefs.h"
#include "tests/play/PlayFixture.h"
#include "tests/support/PrefsTestSupport.h"
#include "tests/support/TempDir.h"

namespace playtest {

class StoredPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    engine::StoreOpenResult opened = engine::DeviceStore::Open(storeDir / engine::DeviceStore::FILE_NAME);
    ASSERT_TRUE(opened.store) << opened.error;
    store = std::move(opened.store);
    CPlayerPrefs::Open(*store, prefstest::TestSalts());
  }
  void TearDown() override {
    PlayTest::TearDown();
    CPlayerPrefs::Close();
  }

  engine::testing::TempDir storeDir;
  std::optional<engine::DeviceStore> store;
};

}  // namespace playtest
