#pragma once
// The event trace of a play: one JSON object per line, {"t": game seconds, "event": name,
// ...fields}. The events are documented in docs/trace.md.
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

class PlayTrace {
 public:
  explicit PlayTrace(std::ostream& out) : out_(out) {}

  // Writes one line now; `fields` is an object (or null for none).
  void Write(std::string_view event, const nlohmann::ordered_json& fields = nullptr);

 private:
  std::ostream& out_;
};
