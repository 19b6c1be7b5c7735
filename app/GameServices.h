#pragma once
// What every way of running the game starts before its first scene: the settings file,
// the saved game (the device store under the protected preference layer) and the
// achievements fed by play. Headless runs without --data-dir get a throwaway folder, so a
// test or a bot never touches a player's progress. The data folder is locked for the
// services' life: a second game on the same folder is refused, never allowed to write over
// the first one's progress.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/FolderLock.h"
#include "app/OnlineServices.h"
#include "engine/storage/DeviceStore.h"
#include "kit/achievements/GameAchievements.h"
#include "kit/store/Settings.h"

namespace app {

class GameServices {
 public:
  // Null, with `error` saying why, when the settings or the store cannot be opened or the
  // data folder is in use by another running game.
  // `throwaway` makes a temporary data folder (removed again) when `dataDir` is absent.
  static std::unique_ptr<GameServices> Start(const std::optional<std::string>& dataDir, bool throwaway,
                                             std::string& error);
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
  // Writes what is unsaved now; false, with an error logged, when it could not be written.
  bool Save();
  // Saves what is unsaved and closes the store.
  ~GameServices();

  // The services of the game now running; null before Start and after they end.
  static const GameServices* Running();

  const Settings& GameSettings() const { return *settings_; }
  const std::filesystem::path& DataFolder() const { return folder_; }

 private:
  GameServices() = default;

  std::optional<Settings> settings_;
  std::filesystem::path folder_;
  std::optional<FolderLock> lock_;  // held until the store is closed
  bool removeFolder_ = false;
  std::optional<engine::DeviceStore> store_;
  GameAchievements achievements_;
  std::unique_ptr<OnlineServices> online_;
};

}  // namespace app
