#include "engine/crypto/Md5.h"

#include <array>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace engine {

std::optional<std::string> Md5Hex(ByteView data) {
  std::array<std::uint8_t, 16> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != digest.size()) {
    // Leave no stale error behind for the next OpenSSL user.
    ERR_clear_error();
    return std::nullopt;
  }
  return ToHex(digest);
}

std::optional<std::string> Md5Hex(std::string_view text) {
  return Md5Hex(AsBytes(text));
}

}  // namespace engine
