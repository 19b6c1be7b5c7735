/*
 * Filters log messages through one process-wide set of texts behind a mutex, so that all threads
 * share what has been said.
 */
#include "engine/core/LogOnce.h"

#include <mutex>
#include <string>
#include <unordered_set>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct Said {
  std::mutex lock;
  std::unordered_set<std::string> texts;
};

Said& Memory() {
  static Said said;
  return said;
}

}  // namespace

bool LogOnce::Log(spdlog::level::level_enum level, std::string_view message) {
  Said& said = Memory();
  {
    const std::lock_guard<std::mutex> guard(said.lock);
    if (said.texts.contains(std::string(message))) return false;
    if (said.texts.size() >= MAX_REMEMBERED) said.texts.clear();
    said.texts.emplace(message);
  }
  // The lock is already released here, so slow log output does not hold up other threads that are
  // only checking a text.
  spdlog::log(level, "{} (repeats of this message are not logged)", message);
  return true;
}

void LogOnce::Forget() {
  Said& said = Memory();
  const std::lock_guard<std::mutex> guard(said.lock);
  said.texts.clear();
}

}  // namespace engine
