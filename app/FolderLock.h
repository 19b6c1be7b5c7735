#pragma once
// One game at a time on a data folder: an exclusive lock (flock) on a lock file in the
// folder, held for as long as the FolderLock lives. The system drops the lock when the
// process ends in any way, a crash or a kill included, so a lock is never left stale.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

class FolderLock {
 public:
  static constexpr const char* FILE_NAME = "chainburst.lock";

  enum class Outcome { Taken, HeldElsewhere, Failed };
  struct Attempt;

  // Takes the lock of `folder` (which must exist) without waiting.
  static Attempt Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct FolderLock::Attempt {
  std::optional<FolderLock> lock;  // present when taken
  Outcome outcome = Outcome::Failed;
  std::string error;  // why not, naming the folder
};

}  // namespace app
