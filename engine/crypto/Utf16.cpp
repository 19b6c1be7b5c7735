/*
 * Converts text between UTF-8 and UTF-16, and UTF-16 code units to and from little-endian bytes.
 * Utf8ToUtf16 decodes and checks one code point at a time; Utf16ToUtf8 joins surrogate pairs and
 * writes each code point with AppendUtf8. The byte steps only split and join units, so bytes with
 * an unpaired surrogate are refused later, in Utf16ToUtf8. The last two functions chain a text
 * step and a byte step and pass a failure on.
 */
#include "engine/crypto/Utf16.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
constexpr char16_t HIGH_SURROGATE_FIRST = 0xD800;
constexpr char16_t LOW_SURROGATE_FIRST = 0xDC00;
// One past the last surrogate, so comparisons with it are exclusive.
constexpr char16_t SURROGATE_END = 0xE000;

bool IsContinuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// Picks the shortest form and does not check cp: the caller must have ruled out lone surrogates.
// U+20AC takes three bytes, E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | cp >> 18));
    out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: sequences of 1 to 3 bytes give one unit, and those of 4 bytes give two.
  out.reserve(utf8.size());
  const ByteView bytes = AsBytes(utf8);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    std::size_t length = 0;
    char32_t cp = 0;
    // The lowest code point that needs this length. C0 80 decodes to 0, which is below 0x80, and
    // is refused as overlong.
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1F;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07;
      smallest = 0x10000;
    } else {
      return std::nullopt;
    }
    // Keeps the reads of bytes[i + k] below inside the text when it is cut off mid-character.
    if (bytes.size() - i < length) {
      return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
      if (!IsContinuation(bytes[i + k])) {
        return std::nullopt;
      }
      cp = cp << 6 | (bytes[i + k] & 0x3F);
    }
    const bool surrogate = cp >= HIGH_SURROGATE_FIRST && cp < SURROGATE_END;
    if (cp < smallest || cp > MAX_CODE_POINT || surrogate) {
      return std::nullopt;
    }
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves the offset 0xF600: its upper bits 0x3D give D83D, its lower ten bits 0x200
      // give DE00.
      const char32_t offset = cp - 0x10000;
      out.push_back(static_cast<char16_t>(HIGH_SURROGATE_FIRST + (offset >> 10)));
      out.push_back(static_cast<char16_t>(LOW_SURROGATE_FIRST + (offset & 0x3FF)));
    }
    i += length;
  }
  return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (unit < HIGH_SURROGATE_FIRST || unit >= SURROGATE_END) {
      AppendUtf8(out, unit);
      continue;
    }
    const bool high = unit < LOW_SURROGATE_FIRST;
    // A low surrogate met here has no high one before it, and a high one at the end has no
    // partner.
    if (!high || i + 1 == utf16.size()) {
      return std::nullopt;
    }
    const char16_t next = utf16[i + 1];
    if (next < LOW_SURROGATE_FIRST || next >= SURROGATE_END) {
      return std::nullopt;
    }
    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit - HIGH_SURROGATE_FIRST) << 10) |
                               static_cast<char32_t>(next - LOW_SURROGATE_FIRST)));
    // The low half was used with the high one, so the loop must not meet it again.
    ++i;
  }
  return out;
}

Bytes Utf16ToLittleEndian(std::u16string_view utf16) {
  Bytes bytes;
  bytes.reserve(utf16.size() * 2);
  for (const char16_t unit : utf16) {
    // Low byte first: 0x20AC is stored as AC 20.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

std::optional<std::u16string> Utf16FromLittleEndian(ByteView bytes) {
  if (bytes.size() % 2 != 0) {
    return std::nullopt;
  }
  std::u16string utf16;
  utf16.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    utf16.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  }
  return utf16;
}

std::optional<Bytes> Utf8ToUtf16Le(std::string_view utf8) {
  const std::optional<std::u16string> utf16 = Utf8ToUtf16(utf8);
  if (!utf16) {
    return std::nullopt;
  }
  return Utf16ToLittleEndian(*utf16);
}

std::optional<std::string> Utf16LeToUtf8(ByteView bytes) {
  const std::optional<std::u16string> utf16 = Utf16FromLittleEndian(bytes);
  if (!utf16) {
    return std::nullopt;
  }
  return Utf16ToUtf8(*utf16);
}

}  // namespace engine
