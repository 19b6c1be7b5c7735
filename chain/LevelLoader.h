#pragma once
// Reads level files (assets/levels/Level_N.json, format in docs/levels.md) into Attacks.
// A file that cannot be used gives one message naming the file, the field and the
// problem, and no level.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "chain/Attacks.h"

struct LevelLoad {
  std::optional<Attacks> attacks;
  std::string error;  // set exactly when attacks is empty

  explicit operator bool() const { return attacks.has_value(); }
};

class LevelLoader {
 public:
  // "Level_" followed by the level number in decimal.
  static std::string LevelName(int level);
  // assets/levels/Level_N.json under `levelsDir`.
  static LevelLoad Load(const std::filesystem::path& levelsDir, int level);
  static LevelLoad LoadFile(const std::filesystem::path& file);
  // `source` names the text in messages (normally its file).
  static LevelLoad Parse(std::string_view text, const std::string& source);
};
