#include "engine/core/SafeText.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none
// (overlong forms, surrogates and code points past U+10FFFF are not well formed).
std::size_t SequenceLength(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string SafeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = SequenceLength(bytes, at);
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
      out += fmt::format("\\x{:02X}", lead);
      ++at;
    } else {
      out.append(bytes.substr(at, length));
      at += length;
    }
  }
  return out;
}

std::string QuotePrefix(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.size() <= maxBytes) return SafeUtf8(bytes);
  // A cut inside a well-formed character moves to its start, so it is not split in two.
  std::size_t cut = maxBytes;
  for (std::size_t start = cut; start + 3 >= cut && start > 0; --start) {
    const std::size_t length = SequenceLength(bytes, start - 1);
    if (length > 1 && start - 1 + length > cut) {
      cut = start - 1;
      break;
    }
    if ((static_cast<unsigned char>(bytes[start - 1]) & 0xC0) != 0x80) break;
  }
  return SafeUtf8(bytes.substr(0, cut)) + "...";
}

}  // namespace engine
