#pragma once
// Sends everything logged through spdlog's default logger to a string while it lives, so
// tests can check what the game told the player or the developer.
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

namespace testsupport {

class LogCapture {
 public:
  LogCapture() : previous(spdlog::default_logger()) {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::move(sink)));
  }
  ~LogCapture() { spdlog::set_default_logger(previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string Text() const { return stream.str(); }
  // How often `part` occurs in the log.
  int Count(const std::string& part) const {
    const std::string text = Text();
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
  }

 private:
  std::ostringstream stream;
  std::shared_ptr<spdlog::logger> previous;
};

}  // namespace testsupport
