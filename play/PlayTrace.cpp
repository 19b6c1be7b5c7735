/*
 * Writes each event as one JSON line, time and name first, and flushes it so that a reader sees it
 * at once.
 */
#include "play/PlayTrace.h"

#include "engine/core/Time.h"

void PlayTrace::Write(std::string_view event, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line;
  line["t"] = engine::Time::time;
  line["event"] = event;
  if (fields.is_object())
    for (const auto& [key, value] : fields.items()) line[key] = value;
  out_ << line.dump() << '\n';
  out_.flush();
}
