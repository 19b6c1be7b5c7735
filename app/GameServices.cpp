/*
 * Start brings the services up in the order they depend on each other: settings, data folder and
 * its lock, store, preferences, achievements, then online services. When a stage that must succeed
 * fails, it sets `error` and returns null, and the half-built object is destroyed on the way out.
 * The destructor therefore has to cope with any stage reached. The lock is taken before the store
 * is opened, so a second game is turned away before it touches the saved data.
 */
#include "app/GameServices.h"

#include <system_error>

#include <spdlog/spdlog.h>

#include "app/GameFolders.h"
#include "engine/core/SafeText.h"
#include "kit/achievements/AchievementEvents.h"
#include "kit/store/CPlayerPrefs.h"

namespace app {
namespace {

const GameServices*& RunningServices() {
  static const GameServices* running = nullptr;
  return running;
}

}  // namespace

const GameServices* GameServices::Running() { return RunningServices(); }

std::unique_ptr<GameServices> GameServices::Start(const std::optional<std::string>& dataDir, bool throwaway,
                                                  std::string& error) {
  std::unique_ptr<GameServices> services(new GameServices());
  const std::filesystem::path settingsFile = FindSettingsFile();
  SettingsLoadResult loaded = Settings::Load(settingsFile);
  if (!loaded.settings) {
    error = loaded.error;
    return nullptr;
  }
  services->settings_ = std::move(loaded.settings);

  // A folder given by the user wins over `throwaway` and is kept at the end.
  if (!dataDir && throwaway) {
    RunFolder run = MakeRunFolder();
    if (!run.lock) {
      error = run.error;
      return nullptr;
    }
    services->folder_ = run.folder;
    services->lock_ = std::move(run.lock);
    // Set for a folder made here and for no other, so the destructor leaves a player's own folder
    // alone.
    services->removeFolder_ = true;
  } else {
    DataFolderResult folder = ResolveDataFolder(dataDir);
    if (!folder.folder) {
      error = folder.error;
      return nullptr;
    }
    services->folder_ = *folder.folder;
    std::error_code made;
    // A folder that exists already is no error here. It must exist before FolderLock::Take, which
    // makes its file inside it.
    std::filesystem::create_directories(services->folder_, made);
    if (made) {
      error = "cannot make the data folder " + engine::SafeUtf8(services->folder_.string()) + ": " + made.message();
      return nullptr;
    }
    // Two games on one saved game would overwrite each other's progress.
    FolderLock::Attempt attempt = FolderLock::Take(services->folder_);
    if (!attempt.lock) {
      error = attempt.error;
      return nullptr;
    }
    services->lock_ = std::move(attempt.lock);
  }

  engine::StoreOpenResult opened = engine::DeviceStore::Open(services->folder_ / engine::DeviceStore::FILE_NAME);
  if (!opened.store) {
    error = opened.error;
    return nullptr;
  }
  if (!opened.movedAside.empty())
    spdlog::warn("The saved game was damaged and has been kept aside as {}; starting a fresh one",
                 opened.movedAside.string());
  services->store_ = std::move(opened.store);
  CPlayerPrefs::Open(*services->store_, services->settings_->Store());

  // Achievements that cannot be loaded do not stop the start; the object is installed below in
  // either case.
  if (services->achievements_.LoadFile(settingsFile.parent_path() / GameAchievements::FILE_NAME))
    services->achievements_.UpdateData();
  AchievementEvents::Install(&services->achievements_);

  // Analytics and adverts.
  services->online_ = OnlineServices::Start(*services->settings_, services->folder_, error);
  if (!services->online_) return nullptr;
  // Set last, so Running() does not hand out an object whose start is unfinished.
  RunningServices() = services.get();
  return services;
}

bool GameServices::Save() {
  if (CPlayerPrefs::Save()) return true;
  spdlog::error("The saved game in {} could not be written; this session's progress is not kept",
                engine::SafeUtf8(folder_.string()));
  return false;
}

GameServices::~GameServices() {
  // An object whose start failed was not registered, and must not clear the entry of another one
  // that is running.
  if (RunningServices() == this) RunningServices() = nullptr;
  AchievementEvents::Install(nullptr);
  // Saved and closed while the store still exists, because the preferences were opened on it. The
  // store goes next, before its folder may be removed. `lock_` is a member and is released after
  // this body, so the folder stays locked during its removal.
  CPlayerPrefs::Save();
  CPlayerPrefs::Close();
  store_.reset();
  if (removeFolder_) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

}  // namespace app
