#pragma once
// Reads level files (assets/levels/Level_N.json, format in docs/levels.md) into Attacks.
// A file that cannot be used gives one message naming the file, the field and the
// problem, and no level. Level files come from outside, so every figure is held to a
// range a level can be played in, and the text itself to a size and a nesting depth.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "chain/Attacks.h"

struct LevelLoad {
  std::optional<Attacks> attacks;
  std::string error;  // set exactly when attacks is empty; valid UTF-8 on one line

  explicit operator bool() const { return attacks.has_value(); }
};

// The ranges a level file must keep to (docs/levels.md lists them). The shipped levels lie
// well inside; the ceilings are there so that no file can stall a frame or never end.
struct LevelLimits {
  static constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
  static constexpr int MAX_NESTING = 32;           // lists and objects inside each other
  static constexpr double MIN_SPEED = 0.05;        // world units per second
  static constexpr double MAX_SPEED = 5;
  static constexpr double MAX_COORDINATE = 100;    // any point, either sign
  static constexpr int MAX_NODES = 1000;           // per path
  static constexpr int MAX_WAVES = 100;
  static constexpr int MAX_WAVE_BALLS = 500;       // ballTo, the num* counts, listed tokens
  static constexpr int MAX_LEVEL_BALLS = 5000;     // all waves of one path together
  static constexpr double MAX_DELAY = 600;         // seconds
  static constexpr int MAX_SAME_BALLS = 100;
  static constexpr int MAX_SAME_BALL_COEF = 10000;
  static constexpr int MAX_SCORE = 1000000;
  static constexpr int MAX_ITEMS = 100;            // itemConfig.maxItems
  static constexpr int MAX_EXPLODE_BALLS = 100;    // itemConfig.minExplodeBalls
  static constexpr double MAX_GAP_TIME = 3600;     // itemConfig.gapTime, seconds
  static constexpr int MAX_TIMER_SECONDS = 3600;
  static constexpr double MIN_PICKUP_EVERY = 1;    // seconds
  static constexpr double MAX_PICKUP_EVERY = 3600;
  static constexpr int MAX_PICKUPS = 100;
  static constexpr std::size_t MAX_BACKDROP_BYTES = 64;
};

class LevelLoader {
 public:
  // "Level_" followed by the level number in decimal.
  static std::string LevelName(int level);
  // assets/levels/Level_N.json under `levelsDir`.
  static LevelLoad Load(const std::filesystem::path& levelsDir, int level);
  // Refuses directories, devices and files over LevelLimits::MAX_FILE_BYTES unread.
  static LevelLoad LoadFile(const std::filesystem::path& file);
  // `source` names the text in messages (normally its file).
  static LevelLoad Parse(std::string_view text, const std::string& source);
};
