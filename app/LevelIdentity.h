#pragma once
// What a recording names as its level: the level's number, or for a level file the MD5 of
// its bytes, so a replay on an edited or different file is caught.
#include <filesystem>
#include <string>

namespace app {

struct LevelIdentity {
  std::string text;     // "3" or "md5:<hex>"; empty when the file could not be read
  std::string problem;  // why not: the file (quoted safely) and what is wrong with it
};

LevelIdentity IdentifyLevel(int level);
// Reads the file (a regular file within the loader's LevelLimits::MAX_FILE_BYTES) to hash it.
LevelIdentity IdentifyLevelFile(const std::filesystem::path& file);

}  // namespace app
