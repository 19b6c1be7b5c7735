/*
 * Derives the map's marks from level files: Read loads the levels in turn and Of picks out the two
 * flags.
 */
#include "screens/map/LevelMarks.h"

#include <algorithm>
#include <string_view>

#include <spdlog/spdlog.h>

#include "chain/LevelLoader.h"

LevelMarks LevelMarkReader::Of(const Attacks& level) {
  const bool boss = std::any_of(level.sceneObjects.begin(), level.sceneObjects.end(), [](const SceneObject& object) {
    // A prefix match: any kind that begins with this text counts.
    return std::string_view(object.kind).starts_with("BossManager");
  });
  return {level.hard, boss};
}

std::vector<LevelMarks> LevelMarkReader::Read(const std::filesystem::path& levelsDir, int levelCount) {
  // A negative count gives an empty list instead of wrapping to a huge size.
  std::vector<LevelMarks> marks(static_cast<std::size_t>(std::max(levelCount, 0)));
  for (int level = 1; level <= levelCount; ++level) {
    const LevelLoad load = LevelLoader::Load(levelsDir, level);
    if (load)
      marks[static_cast<std::size_t>(level - 1)] = Of(*load.attacks);
    else
      spdlog::warn("The map shows level {} unmarked: {}", level, load.error);
  }
  return marks;
}
