#pragma once
// A warning met again and again (a drawing call that fails on every frame) is logged the
// first time only, so that it cannot fill the log many times a second and bury the rest.
// Messages count as the same when their texts are identical. What has been said is
// remembered up to MAX_REMEMBERED different texts; past that the memory starts afresh, so
// an endless run of different messages never grows it, and a message from before may then
// be logged once more.
#include <cstddef>
#include <string_view>

#include <spdlog/common.h>

namespace engine {

class LogOnce {
 public:
  static constexpr std::size_t MAX_REMEMBERED = 256;

  // Logs `message` at `level` unless the same text has been logged through here already.
  // True when it was logged.
  static bool Log(spdlog::level::level_enum level, std::string_view message);
  static bool Warn(std::string_view message) { return Log(spdlog::level::warn, message); }
  static bool Error(std::string_view message) { return Log(spdlog::level::err, message); }
  // Forgets every message said (tests).
  static void Forget();
};

}  // namespace engine
