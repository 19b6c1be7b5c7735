/*
 * Settles which folders a run works with. ResolveDataFolder picks the lasting data folder and
 * FindSettingsFile the settings, while MakeRunFolder makes a throwaway folder, locks it and hands
 * the lock to the caller. Before that it calls RemoveStaleRunFolders, which tells leftovers from
 * folders in use by their name, their lock and their age.
 */
#include "app/GameFolders.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/SafeText.h"
#include "engine/storage/DeviceStore.h"
#include "kit/store/Settings.h"

namespace app {
namespace {

// Used both to make the folders and to recognise them later, so folders made under another prefix
// would no longer be cleaned up.
constexpr std::string_view RUN_PREFIX = "chainburst-run-";
// Longest name of one folder or file on the systems the game runs on.
constexpr std::size_t MAX_NAME_BYTES = 255;

// Why the store could not live in `folder`, or empty: SQLite refuses a file path longer
// than its VFS allows (512 bytes on Unix), and the system one of a name over 255 bytes.
std::string PathTooLong(const std::filesystem::path& folder) {
  std::error_code ignored;
  // A relative path is measured in its full form. If that cannot be worked out, the result is
  // empty and the path is measured as given.
  std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
  if (absolute.empty()) absolute = folder;
  for (const auto& part : absolute)
    if (part.native().size() > MAX_NAME_BYTES)
      return fmt::format("--data-dir: the name '{}' is {} bytes long; a folder name may have at most {}",
                         engine::QuotePrefix(part.native()), part.native().size(), MAX_NAME_BYTES);
  const std::string file = (absolute / engine::DeviceStore::FILE_NAME).string();
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  const std::size_t limit = vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512;
  // With a limit of 512 a path of 511 bytes passes and one of 512 is refused, hence the `limit -
  // 1` in the message.
  if (file.size() >= limit)
    return fmt::format("--data-dir: the saved game's file would be {} ({} bytes); the store takes paths of at "
                       "most {} bytes, so choose a folder with a shorter path",
                       engine::QuotePrefix(file), file.size(), limit - 1);
  return {};
}

}  // namespace

DataFolderResult ResolveDataFolder(const std::optional<std::string>& dataDir) {
  if (dataDir) {
    // An empty value is refused rather than taken as no value, which would quietly lead to the
    // player's own saved game.
    if (dataDir->empty()) return {std::nullopt, "--data-dir is empty"};
    if (std::string tooLong = PathTooLong(*dataDir); !tooLong.empty()) return {std::nullopt, std::move(tooLong)};
    return {std::filesystem::path(*dataDir), {}};
  }
  char* path = SDL_GetPrefPath("Chainburst", "Chainburst");
  if (path == nullptr) {
    return {std::nullopt, std::string("the player's data folder is not available: ") + SDL_GetError()};
  }
  std::filesystem::path folder(path);
  // The string from SDL belongs to the caller; `folder` has its own copy by now.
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
  // Reached when SDL gives no base path and when no settings file lies beside the executable.
  return Settings::SourceTreeFile();
}

RunFolder MakeRunFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return {{}, std::nullopt, "there is no temporary folder for a throwaway saved game: " + error.message()};
  RemoveStaleRunFolders(temp);
  // mkdtemp writes the chosen letters over the six X's in place, so the string must be writable
  // and afterwards holds the real folder name.
  std::string pattern = (temp / (std::string(RUN_PREFIX) + "XXXXXX")).string();
  if (!mkdtemp(pattern.data()))
    return {{}, std::nullopt, "cannot make a throwaway data folder in " + engine::SafeUtf8(temp.string())};
  FolderLock::Attempt attempt = FolderLock::Take(pattern);
  if (!attempt.lock) {
    // The folder was made a moment ago and is of no use without its lock, so it is not left
    // behind.
    std::filesystem::remove_all(pattern, error);
    return {{}, std::nullopt, attempt.error};
  }
  return {pattern, std::move(attempt.lock), {}};
}

int RemoveStaleRunFolders(const std::filesystem::path& tempFolder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::directory_iterator it(tempFolder, error);
  if (error) return 0;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // The prefix has 15 characters and mkdtemp fills in 6, so a name must be exactly 21 characters
    // long.
    if (name.rfind(RUN_PREFIX, 0) != 0 || name.size() != RUN_PREFIX.size() + 6) continue;
    std::error_code ignored;
    // is_directory follows symbolic links, so links need a test of their own.
    if (!entry.is_directory(ignored) || entry.is_symlink(ignored)) continue;
    bool stale = false;
    // Declared outside the branch so that a lock taken there is still held while the folder is
    // removed below.
    std::optional<FolderLock> lock;
    const std::filesystem::path lockFile = entry.path() / FolderLock::FILE_NAME;
    if (std::filesystem::exists(lockFile, ignored)) {
      // A run that has just made its folder may not hold its lock yet: taking it then would
      // shut that run out of its own folder.
      const auto made = std::filesystem::last_write_time(lockFile, ignored);
      if (ignored || now - made < std::chrono::minutes(1)) continue;
      FolderLock::Attempt attempt = FolderLock::Take(entry.path());
      lock = std::move(attempt.lock);
      stale = lock.has_value();
    } else {
      // No lock file means that the run ended between making the folder and locking it, or is at
      // that point right now. The hour leaves room for the second case.
      const auto changed = std::filesystem::last_write_time(entry.path(), ignored);
      stale = !ignored && now - changed > std::chrono::hours(1);
    }
    // On an error remove_all returns the largest possible number, which is above 0 too, so the
    // error code is tested as well.
    if (stale && std::filesystem::remove_all(entry.path(), ignored) > 0 && !ignored) ++removed;
  }
  return removed;
}

}  // namespace app
