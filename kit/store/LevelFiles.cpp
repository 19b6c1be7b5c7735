/*
 * Builds level file paths and counts the levels by probing the disk anew on each call.
 */
#include "kit/store/LevelFiles.h"

#include <string>
#include <system_error>

std::filesystem::path LevelFiles::File(const std::filesystem::path& levelsDir, int level) {
  return levelsDir / ("Level_" + std::to_string(level) + ".json");
}

int LevelFiles::Count(const std::filesystem::path& levelsDir) {
  int count = 0;
  // Taking the error code keeps a failed lookup from throwing; it ends the count instead.
  std::error_code error;
  while (std::filesystem::is_regular_file(File(levelsDir, count + 1), error)) ++count;
  return count;
}
