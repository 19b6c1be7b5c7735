#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// MD5 digest as 32 lower-case hexadecimal digits. Empty only if libcrypto refuses MD5
// (a system whose OpenSSL allows approved algorithms only).
std::optional<std::string> Md5Hex(ByteView data);
std::optional<std::string> Md5Hex(std::string_view text);

}  // namespace engine
