#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/crypto/Bytes.h"

namespace engine {

// AES-256 (128-bit block) in CBC mode with a fixed key and IV. Cheap to copy and keep, so
// a caller can cache one per password instead of deriving the key again.
class AesCbc {
public:
  static constexpr std::size_t KEY_SIZE = 32;
  static constexpr std::size_t IV_SIZE = 16;
  static constexpr std::size_t BLOCK_SIZE = 16;

  enum class Padding {
    PKCS7,
    // Raw blocks: the input must be a whole number of blocks.
    NONE,
  };

  // Empty when the key is not 32 bytes or the IV not 16.
  static std::optional<AesCbc> Create(ByteView key, ByteView iv, Padding padding = Padding::PKCS7);

  // Empty only for a NONE-padded input that is not whole blocks, or if libcrypto fails.
  std::optional<Bytes> Encrypt(ByteView plain) const;
  // Empty for a wrong length, bad padding (which includes most wrong keys), or a libcrypto failure.
  std::optional<Bytes> Decrypt(ByteView cipher) const;

private:
  AesCbc() = default;

  std::optional<Bytes> Run(ByteView input, bool encrypt) const;

  std::array<std::uint8_t, KEY_SIZE> key{};
  std::array<std::uint8_t, IV_SIZE> iv{};
  Padding padding = Padding::PKCS7;
};

}  // namespace engine
