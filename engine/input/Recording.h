#pragma once
// A recorded game: a header naming what was played, then the input of every step
// (InputScript lines). The format is documented in docs/recordings.md:
//
//   chainburst-recording 2 level=3 seed=42 screen=720x1280
//   1 0 0 -
//   95 412 530 HD
//   ...
//
// `level` is the level's number, or "md5:" and the digest of a level file's bytes; `seed`
// the seed of the game's randomness; `screen` the size in pixels of the screen the
// pointer positions are given in. The same level, seed and input give the same game.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/InputScript.h"

namespace engine {

struct RecordingHeader {
  // The format this build writes and reads. Recordings from before headers existed have
  // no header line at all and are refused as "from an older build".
  static constexpr int VERSION = 2;

  std::string level;  // "3", or "md5:<32 hex digits>" for a level file
  std::uint64_t seed = 0;
  glm::ivec2 screen{0, 0};  // pixels, each from 1 to MAX_SCREEN

  static constexpr int MAX_SCREEN = 100000;
  static constexpr std::size_t MAX_LEVEL_TEXT = 64;

  bool operator==(const RecordingHeader&) const = default;
};

class Recording {
 public:
  // Recordings are small (a long game is a few hundred KB); anything past this is not one.
  static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

  // A recording from its text; on failure nothing, and `error` says what is wrong (quoting
  // the text safely, naming the line).
  static std::optional<Recording> Parse(std::string_view text, std::string* error = nullptr);
  // Reads and parses the file at `path` (at most MAX_FILE_BYTES, a regular file); the
  // error names the file.
  static std::optional<Recording> Load(const std::string& path, std::string* error = nullptr);

  std::string ToText() const;
  // Writes the file and checks that every byte reached it (a full disk is an error).
  bool Save(const std::string& path, std::string* error = nullptr) const;

  RecordingHeader header;
  InputScript input;
};

// `position` given on a screen of `from` pixels, on a screen of `to` pixels (each axis
// scaled on its own; the identity when the sizes are equal, so positions stay exact).
glm::vec2 RescalePosition(glm::vec2 position, glm::ivec2 from, glm::ivec2 to);

// True when screens of sizes `a` and `b` have the same proportions (within a pixel of
// rounding), so a game laid out on one is the same game on the other.
bool SameProportions(glm::ivec2 a, glm::ivec2 b);

}  // namespace engine
