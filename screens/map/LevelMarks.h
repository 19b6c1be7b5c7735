#pragma once
// What the map marks on a level's button so that a player sees it coming: a hard level
// (its file says "hard": true) and a boss level (its scene places a boss manager). Read
// from each level file through the level loader, without building anything of the level;
// a file the loader refuses gets no marks and one warning, and the map goes on.
#include <filesystem>
#include <vector>

#include "chain/Attacks.h"

struct LevelMarks {
  bool hard = false;
  bool boss = false;

  bool operator==(const LevelMarks&) const = default;
};

class LevelMarkReader {
 public:
  static LevelMarks Of(const Attacks& level);
  // The marks of levels 1 to `levelCount` of the folder, level 1 first.
  static std::vector<LevelMarks> Read(const std::filesystem::path& levelsDir, int levelCount);
};
