#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Standard alphabet (RFC 4648 section 4), padded with '=', no line breaks.
std::string Base64Encode(ByteView data);

// Accepts exactly what Base64Encode writes: a length that is a multiple of 4, only alphabet
// characters, '=' only as the last one or two characters, and zero bits in the unused low
// bits of the last character. Anything else (including whitespace) is an error.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine
