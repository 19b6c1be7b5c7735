#pragma once
// Where the game keeps its saved data and finds its settings; shared by every way of
// running the game (window, headless, the prefs command).
#include <filesystem>
#include <optional>
#include <string>

#include "app/FolderLock.h"

namespace app {

struct DataFolderResult {
  std::optional<std::filesystem::path> folder;  // empty when there is none; `error` says why
  std::string error;
};

// `dataDir` when given (--data-dir), else the player's data folder for the game
// (SDL_GetPrefPath, which creates it). A folder whose saved-game file would have a path
// too long for the store or the system is refused with a message saying so.
DataFolderResult ResolveDataFolder(const std::optional<std::string>& dataDir);

// assets/settings.json beside the executable when the game was installed with its assets,
// else the settings file of the source tree the build came from.
std::filesystem::path FindSettingsFile();

// Throwaway data folders of headless runs: "chainburst-run-XXXXXX" in the system's
// temporary folder, locked (FolderLock) by the run that uses it.
struct RunFolder {
  std::filesystem::path folder;
  std::optional<FolderLock> lock;  // empty on failure, with `error` saying why
  std::string error;
};
RunFolder MakeRunFolder();

// Removes the throwaway folders of runs that are gone (killed before they could clean up):
// only folders named like ours whose lock no live process holds, or, for one that never
// got its lock file, that is over an hour old. Returns how many were removed.
int RemoveStaleRunFolders(const std::filesystem::path& tempFolder);

}  // namespace app
