#pragma once
// Per-step input as text, for tests, bots' recordings and replays. One line per step
// on which something changes:
//
//   <step> <x> <y> <flags>
//
// where flags is "-" or any of H (held), D (went down), U (went up), B (back), S (swap).
// Steps not listed keep the previous line's held state and position with no edges or
// keys. Lines starting with # are comments.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
 public:
  // Parses a script; on a malformed line returns nothing and sets `error` to a message
  // naming the line.
  static std::optional<InputScript> Parse(const std::string& text, std::string* error = nullptr);
  static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);

  // The input of step `step` (steps count from 1).
  PointerFrame FrameAt(std::int64_t step) const;
  void Set(std::int64_t step, const PointerFrame& frame) { frames_[step] = frame; }
  std::int64_t LastStep() const { return frames_.empty() ? 0 : frames_.rbegin()->first; }

  std::string ToText() const;
  bool Save(const std::string& path, std::string* error = nullptr) const;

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
