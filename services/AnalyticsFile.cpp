/*
 * Appends event lines to a file, opening it anew for each line, and shifts older files along
 * before a line would pass the cap.
 */
#include "services/AnalyticsFile.h"

#include <fstream>
#include <system_error>

#include <spdlog/spdlog.h>

AnalyticsFile::AnalyticsFile(std::filesystem::path path, std::size_t maxBytes, int keptFiles)
    : path_(std::move(path)), maxBytes_(maxBytes), keptFiles_(keptFiles) {}

std::filesystem::path AnalyticsFile::Rotated(int n) const {
  std::filesystem::path rotated = path_;
  rotated += "." + std::to_string(n);
  return rotated;
}

void AnalyticsFile::Rotate() {
  std::error_code error;
  if (keptFiles_ <= 0) {
    std::filesystem::remove(path_, error);
    return;
  }
  std::filesystem::remove(Rotated(keptFiles_), error);
  // Goes from the oldest down so that no file overwrites one not yet moved: with three kept, .3 is
  // removed, .2 becomes .3, then .1 becomes .2.
  for (int n = keptFiles_ - 1; n >= 1; --n)
    if (std::filesystem::exists(Rotated(n), error)) std::filesystem::rename(Rotated(n), Rotated(n + 1), error);
  std::filesystem::rename(path_, Rotated(1), error);
}

void AnalyticsFile::Append(const std::string& line) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::exists(path_, error) ? std::filesystem::file_size(path_, error) : 0;
  // The 1 counts the newline. An empty file is not rotated, so a line longer than the cap is still
  // written.
  if (!error && size > 0 && size + line.size() + 1 > maxBytes_) Rotate();
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  out << line << '\n';
  out.flush();
  if (!out && !reported_) {
    reported_ = true;
    spdlog::warn("Analytics events cannot be written to {}", path_.string());
  }
}
