#pragma once
// The event trace of a play: one JSON object per line, {"t": game seconds, "event": name,
// ...fields}. The events are documented in docs/trace.md. Each line is flushed as it is
// written; the owner of the stream checks it for a failed write when the play is over.
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class PlayTrace {
 public:
  explicit PlayTrace(std::ostream& out) : out_(out) {}

  // Writes one line now; `fields` is an object (or null for none).
  void Write(std::string_view event, const nlohmann::ordered_json& fields = nullptr);

  // Why the first line that could not be written failed ("No space left on device"), or
  // empty while every line has gone out.
  const std::string& Problem() const { return problem_; }

 private:
  std::ostream& out_;
  std::string problem_;
};
