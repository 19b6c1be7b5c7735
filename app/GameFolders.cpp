#include "app/GameFolders.h"

#include <system_error>

#include <SDL.h>

#include "frontend/Settings.h"

namespace app {

DataFolderResult ResolveDataFolder(const std::optional<std::string>& dataDir) {
  if (dataDir) {
    if (dataDir->empty()) {
      return {std::nullopt, "--data-dir is empty"};
    }
    return {std::filesystem::path(*dataDir), {}};
  }
  char* path = SDL_GetPrefPath("Chainburst", "Chainburst");
  if (path == nullptr) {
    return {std::nullopt, std::string("the player's data folder is not available: ") + SDL_GetError()};
  }
  std::filesystem::path folder(path);
  SDL_free(path);
  return {std::move(folder), {}};
}

std::filesystem::path FindSettingsFile() {
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path installed = std::filesystem::path(base) / "assets" / Settings::FILE_NAME;
    SDL_free(base);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(installed, ignored)) {
      return installed;
    }
  }
  return Settings::SourceTreeFile();
}

}  // namespace app
