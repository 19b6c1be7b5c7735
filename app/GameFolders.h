#pragma once
// Where the game keeps its saved data and finds its settings; shared by every way of
// running the game (window, headless, the prefs command).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct DataFolderResult {
  std::optional<std::filesystem::path> folder;  // empty when there is none; `error` says why
  std::string error;
};

// `dataDir` when given (--data-dir), else the player's data folder for the game
// (SDL_GetPrefPath, which creates it).
DataFolderResult ResolveDataFolder(const std::optional<std::string>& dataDir);

// assets/settings.json beside the executable when the game was installed with its assets,
// else the settings file of the source tree the build came from.
std::filesystem::path FindSettingsFile();

}  // namespace app
