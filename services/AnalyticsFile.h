#pragma once
// The local events file: one JSON object per line, appended as events come. When a line
// would take the file past its size cap, the file moves to ".1" (".1" to ".2", and so on,
// the oldest beyond `keptFiles` removed) and a new one starts. A file that cannot be
// written is reported once and the events go on to the upload.
#include <cstddef>
#include <filesystem>
#include <string>

class AnalyticsFile {
 public:
  AnalyticsFile(std::filesystem::path path, std::size_t maxBytes, int keptFiles);

  // `line` without its newline.
  void Append(const std::string& line);
  const std::filesystem::path& Path() const { return path_; }
  // The n-th older file (n from 1).
  std::filesystem::path Rotated(int n) const;

 private:
  void Rotate();

  std::filesystem::path path_;
  std::size_t maxBytes_;
  int keptFiles_;
  bool reported_ = false;
};
