#pragma once

#include <cstddef>
#include <optional>

#include "engine/crypto/Bytes.h"

namespace engine {

// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` derived bytes. Empty when iterations or length
// is not positive or an input is too large for libcrypto.
std::optional<Bytes> Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace engine
