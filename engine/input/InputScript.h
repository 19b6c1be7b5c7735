#pragma once
// Per-step input as text, for tests, bots' recordings and replays. One line per step
// on which something changes:
//
//   <step> <x> <y> <flags>
//
// where flags is "-" or any of H (held), D (went down), U (went up), B (back), S (swap).
// Steps not listed keep the previous line's held state and position with no edges or
// keys. Lines starting with # are comments. A recorded game puts a header before these
// lines (engine/input/Recording.h).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
 public:
  // Positions further than this from the screen's corner are not a pointer's.
  static constexpr float MAX_COORDINATE = 1.0e6f;

  // Parses a script; on a malformed line returns nothing and sets `error` to a message
  // naming the line (numbered from `firstLine`, for scripts that follow a header).
  static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr, int firstLine = 1);

  // The input of step `step` (steps count from 1).
  PointerFrame FrameAt(std::int64_t step) const;
  void Set(std::int64_t step, const PointerFrame& frame) { frames_[step] = frame; }
  std::int64_t LastStep() const { return frames_.empty() ? 0 : frames_.rbegin()->first; }

  std::string ToText() const;

  bool operator==(const InputScript&) const = default;

 private:
  std::map<std::int64_t, PointerFrame> frames_;
};

// Records the frames fed to the game, writing only the steps that differ from what the
// script would otherwise repeat.
class InputRecorder {
 public:
  void Record(std::int64_t step, const PointerFrame& frame);
  const InputScript& Script() const { return script_; }

 private:
  InputScript script_;
  PointerFrame last_{};
};

}  // namespace engine
