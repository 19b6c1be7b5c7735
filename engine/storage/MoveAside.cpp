/*
 * Gives a file a new name in its own folder that no other entry held when checked. The
 * time-stamped base name is tried first, then numbered ones, and the rename follows once a name is
 * free.
 */
#include "engine/storage/MoveAside.h"

#include <array>
#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

constexpr int MAX_ATTEMPTS = 1000;

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  const std::size_t size = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return {text.data(), size};
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// Looks at the entry itself rather than through a symlink, so a link whose target is gone still
// counts as taken.
bool IsFree(const std::filesystem::path& target) {
  std::error_code ignored;
  return !std::filesystem::exists(std::filesystem::symlink_status(target, ignored));
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path base = WithSuffix(file, ".corrupt-" + UtcStamp());
  std::filesystem::path target = base;
  // The bare base name is the first try, so numbering starts at "-2" and "-1000" is the last name
  // tested.
  for (int attempt = 2; !IsFree(target); ++attempt) {
    if (attempt > MAX_ATTEMPTS) {
      error = "no free name next to " + base.string();
      return std::nullopt;
    }
    target = WithSuffix(base, "-" + std::to_string(attempt));
  }
  std::error_code failure;
  std::filesystem::rename(file, target, failure);
  if (failure) {
    error = failure.message();
    return std::nullopt;
  }
  return target;
}

}  // namespace engine
