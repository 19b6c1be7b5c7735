#pragma once
// The levels the game ships: Level_1.json, Level_2.json and so on in the levels folder,
// counted from 1 up to the first number that has no file.
#include <filesystem>

class LevelFiles {
 public:
  static int Count(const std::filesystem::path& levelsDir);
  static std::filesystem::path File(const std::filesystem::path& levelsDir, int level);
};
