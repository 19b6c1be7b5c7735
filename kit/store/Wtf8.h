#pragma once
// UTF-8 widened to carry any sequence of UTF-16 code units (the WTF-8 encoding): a valid
// surrogate pair is one 4-byte character as in UTF-8, a lone surrogate is written as a
// 3-byte sequence of its own. Scrambled texts, whose code units need not form valid UTF-16,
// are kept in the store this way when they are not encrypted; valid text comes out as
// plain UTF-8.
#include <optional>
#include <string>
#include <string_view>

class Wtf8 {
 public:
  static std::string Encode(std::u16string_view units);
  // Empty for bytes that Encode never writes: malformed or overlong sequences, code points
  // above U+10FFFF, or a lead and a trail surrogate written as two 3-byte sequences.
  static std::optional<std::u16string> Decode(std::string_view bytes);
};
