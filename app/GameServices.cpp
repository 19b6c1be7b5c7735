#include "app/GameServices.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "app/GameFolders.h"
#include "frontend/AchievementEvents.h"
#include "frontend/CPlayerPrefs.h"

namespace app {
namespace {

std::optional<std::filesystem::path> MakeThrowawayFolder(std::string& error) {
  std::string pattern = (std::filesystem::temp_directory_path() / "chainburst-run-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a temporary data folder in " + std::filesystem::temp_directory_path().string();
    return std::nullopt;
  }
  return std::filesystem::path(pattern);
}

}  // namespace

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

  if (!dataDir && throwaway) {
    auto folder = MakeThrowawayFolder(error);
    if (!folder) return nullptr;
    services->folder_ = *folder;
    services->removeFolder_ = true;
  } else {
    DataFolderResult folder = ResolveDataFolder(dataDir);
    if (!folder.folder) {
      error = folder.error;
      return nullptr;
    }
    services->folder_ = *folder.folder;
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

  if (services->achievements_.LoadFile(settingsFile.parent_path() / GameAchievements::FILE_NAME))
    services->achievements_.UpdateData();
  AchievementEvents::Install(&services->achievements_);
  return services;
}

GameServices::~GameServices() {
  AchievementEvents::Install(nullptr);
  CPlayerPrefs::Save();
  CPlayerPrefs::Close();
  store_.reset();
  if (removeFolder_) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

}  // namespace app
