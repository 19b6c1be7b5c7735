#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Text conversions between UTF-8 (how the game keeps text) and UTF-16 (how stored values are
// encrypted). Characters outside the Basic Multilingual Plane become surrogate pairs.

// Empty for invalid UTF-8: stray or missing continuation bytes, overlong forms, encoded
// surrogates, or code points above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

// Empty when a surrogate is unpaired.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// Code units as little-endian bytes, whatever they hold; never fails.
Bytes Utf16ToLittleEndian(std::u16string_view utf16);

// Empty for an odd number of bytes. The code units are not checked.
std::optional<std::u16string> Utf16FromLittleEndian(ByteView bytes);

// The two steps together: UTF-8 text to UTF-16LE bytes and back, failing as the steps do.
std::optional<Bytes> Utf8ToUtf16Le(std::string_view utf8);
std::optional<std::string> Utf16LeToUtf8(ByteView bytes);

}  // namespace engine
