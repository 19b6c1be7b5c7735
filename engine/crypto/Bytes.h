#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raw bytes as the crypto helpers take and give them.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text, without copying; valid while the text is.
ByteView AsBytes(std::string_view text);

Bytes ToBytes(std::string_view text);

// The bytes as a std::string (byte for byte, no decoding).
std::string ToText(ByteView bytes);

// Lower-case hexadecimal, two digits per byte.
std::string ToHex(ByteView bytes);

// Reads hexadecimal of either case; an odd length or a non-hex character is an error.
std::optional<Bytes> FromHex(std::string_view hex);

}  // namespace engine
