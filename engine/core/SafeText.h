#pragma once
// Quoting input in messages. Text read from outside may hold bytes that are not UTF-8 and
// may be huge; every message that quotes it goes through here, so that the JSON writers
// and the log always get short, valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `bytes` with every byte that is not part of a well-formed UTF-8 sequence written as
// \xNN, and control characters (NUL, newlines, ...) written as \xNN too, so the result is
// valid UTF-8 on one line.
std::string SafeUtf8(std::string_view bytes);

// SafeUtf8 of at most the first `maxBytes` bytes of `bytes` (cut on a character boundary),
// followed by "..." when anything was left out.
std::string QuotePrefix(std::string_view bytes, std::size_t maxBytes = 60);

}  // namespace engine
