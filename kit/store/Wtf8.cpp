/*
 * Converts between UTF-16 code units and bytes so that any sequence of units, paired or not,
 * survives the round trip. Encode joins surrogate pairs and cannot fail. Decode accepts only the
 * one byte form Encode would write for a text, and gives nothing at the first sequence that breaks
 * this.
 */
#include "kit/store/Wtf8.h"

#include <cstdint>

namespace {

bool IsLead(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrail(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Does not refuse surrogates: a lone one falls in the three-byte range, so 0xD800 becomes ED A0
// 80.
void Append(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::string Wtf8::Encode(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (IsLead(unit) && i + 1 < units.size() && IsTrail(units[i + 1])) {
      // Each surrogate carries 10 bits of the code point above 0x10000: D83D DE00 gives 0x10000 +
      // 0xF400 + 0x200 = 0x1F600.
      Append(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      Append(out, unit);
    }
  }
  return out;
}

std::optional<std::u16string> Wtf8::Decode(std::string_view bytes) {
  std::u16string out;
  // Enough for any input, since no sequence yields more units than it has bytes.
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto first = static_cast<std::uint8_t>(bytes[i]);
    std::size_t length = 0;
    char32_t point = 0;
    // The lowest code point that needs this length. C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    char32_t smallest = 0;
    if (first < 0x80) {
      length = 1;
      point = first;
    } else if ((first & 0xE0) == 0xC0) {
      length = 2;
      point = first & 0x1F;
      smallest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
      length = 3;
      point = first & 0x0F;
      smallest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
      length = 4;
      point = first & 0x07;
      smallest = 0x10000;
    } else {
      return std::nullopt;
    }
    // Checked before the loop below, which would otherwise read past the end of a truncated
    // sequence.
    if (i + length > bytes.size()) {
      return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) {
        return std::nullopt;
      }
      point = (point << 6) | (next & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF) {
      return std::nullopt;
    }
    if (point >= 0x10000) {
      // Splits the code point back into a pair: 0x1F600 less 0x10000 is 0xF600, giving D83D and
      // DE00.
      out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      // A lead as the last unit so far was written alone; a pair is one 4-byte character.
      if (IsTrail(point) && !out.empty() && IsLead(out.back())) {
        return std::nullopt;
      }
      out += static_cast<char16_t>(point);
    }
    i += length;
  }
  return out;
}
