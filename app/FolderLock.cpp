/*
 * Take opens the lock file, asks for the lock and hands the descriptor to a FolderLock, whose
 * destructor closes it and so gives the lock up. One object owns a descriptor at a time; -1 marks
 * an object that owns none, as after a move.
 */
#include "app/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/SafeText.h"

namespace app {

FolderLock::Attempt FolderLock::Take(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / FILE_NAME;
  const std::string shown = engine::SafeUtf8(folder.string());
  // A file left by an earlier run is opened as it is, since the lock and not the file marks the
  // folder as used. O_CLOEXEC keeps programs started with exec from inheriting the lock.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return {std::nullopt, Outcome::Failed, "cannot make the lock file in " + shown + ": " + std::strerror(errno)};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may change errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK)
      return {std::nullopt, Outcome::HeldElsewhere,
              "the data folder " + shown + " is in use by another running Chainburst; close that game first or give "
              "another --data-dir"};
    return {std::nullopt, Outcome::Failed, "cannot lock the data folder " + shown + ": " + std::strerror(why)};
  }
  return {FolderLock(fd), Outcome::Taken, {}};
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is given up before the other one is taken over.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
