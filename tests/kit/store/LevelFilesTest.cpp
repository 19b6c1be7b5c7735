/*
 * Checks how level files are named and counted in a folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kit/store/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace {

TEST(LevelFilesTest, CountsTheLevelsFromOneUpToTheFirstGap) {
  engine::testing::TempDir dir;
  EXPECT_EQ(LevelFiles::Count(dir.Path()), 0);
  // Level 5 lies beyond the gap at 4. If the folder made below counted as level 4, the result
  // would be 5 instead of 3.
  for (int level : {1, 2, 3, 5}) std::ofstream(LevelFiles::File(dir.Path(), level)) << "{}";
  std::filesystem::create_directory(dir / "Level_4.json");
  EXPECT_EQ(LevelFiles::Count(dir.Path()), 3) << "a folder named like a level is no level";
  EXPECT_EQ(LevelFiles::Count(dir / "absent"), 0);
  EXPECT_EQ(LevelFiles::File(dir.Path(), 12).filename(), "Level_12.json");
}

TEST(LevelFilesTest, TheGameShipsItsLevels) { EXPECT_GE(LevelFiles::Count(CHAINBURST_SOURCE_DIR "/assets/levels"), 10); }

}  // namespace
