#include "play/level/PlayTrace.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Time.h"

void PlayTrace::Write(std::string_view event, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line;
  line["t"] = engine::Time::time;
  line["event"] = event;
  if (fields.is_object())
    for (const auto& [key, value] : fields.items()) line[key] = value;
  // A field quoting outside text that is not UTF-8 must not stop the trace: such bytes are
  // written as U+FFFD.
  errno = 0;
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  out_.flush();
  if (!out_ && problem_.empty()) problem_ = errno != 0 ? std::strerror(errno) : "the write failed";
}
