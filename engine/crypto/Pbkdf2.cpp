#include "engine/crypto/Pbkdf2.h"

#include <limits>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace engine {

std::optional<Bytes> Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
  constexpr auto INT_LIMIT = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (iterations < 1 || length == 0 || length > INT_LIMIT || password.size() > INT_LIMIT ||
      salt.size() > INT_LIMIT) {
    return std::nullopt;
  }
  Bytes derived(length);
  // PKCS5_PBKDF2_HMAC skips the SP 800-132 minimums of the KDF provider: the store's salt is
  // shorter than they ask for and must still derive the same keys.
  const int ok = PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                                   salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(),
                                   static_cast<int>(length), derived.data());
  if (ok != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  return derived;
}

}  // namespace engine
