/*
 * Runs AES-256-CBC through OpenSSL's EVP interface. Create checks the sizes and copies key and IV
 * into the object; Encrypt and Decrypt both go through Run, told apart by a flag. Run starts a new
 * context from the stored key and IV on each call, so calls share no chaining state and equal
 * inputs give equal outputs.
 */
#include "engine/crypto/AesCbc.h"

#include <algorithm>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace engine {

namespace {

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// EVP takes int lengths; feeding large inputs in pieces keeps every length in range.
constexpr std::size_t CHUNK = std::size_t{1} << 20;

}  // namespace

std::optional<AesCbc> AesCbc::Create(ByteView key, ByteView iv, Padding padding) {
  if (key.size() != KEY_SIZE || iv.size() != IV_SIZE) {
    return std::nullopt;
  }
  AesCbc cipher;
  std::copy(key.begin(), key.end(), cipher.key.begin());
  std::copy(iv.begin(), iv.end(), cipher.iv.begin());
  cipher.padding = padding;
  return cipher;
}

std::optional<Bytes> AesCbc::Encrypt(ByteView plain) const {
  return Run(plain, true);
}

std::optional<Bytes> AesCbc::Decrypt(ByteView cipher) const {
  return Run(cipher, false);
}

std::optional<Bytes> AesCbc::Run(ByteView input, bool encrypt) const {
  // A padded cipher text always holds at least the padding block.
  const bool paddedEmpty = !encrypt && padding == Padding::PKCS7 && input.empty();
  // Decrypting needs whole blocks in either padding mode: 20 bytes are accepted only when
  // encrypting with PKCS7.
  const bool partialBlock = (!encrypt || padding == Padding::NONE) && input.size() % BLOCK_SIZE != 0;
  if (paddedEmpty || partialBlock) {
    return std::nullopt;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                    encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::PKCS7 ? 1 : 0) != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  // PKCS7 adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 32 to 48.
  Bytes output(input.size() + BLOCK_SIZE);
  std::size_t written = 0;
  for (std::size_t offset = 0; offset < input.size(); offset += CHUNK) {
    const std::size_t piece = std::min(CHUNK, input.size() - offset);
    int outLength = 0;
    if (EVP_CipherUpdate(context.get(), output.data() + written, &outLength, input.data() + offset,
                         static_cast<int>(piece)) != 1) {
      ERR_clear_error();
      return std::nullopt;
    }
    // Counted apart from offset, because an update may hold back a block until a later call or the
    // final one.
    written += static_cast<std::size_t>(outLength);
  }
  int finalLength = 0;
  // Bad padding is reported here; the error it queues must not reach the next OpenSSL user.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalLength) != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  output.resize(written + static_cast<std::size_t>(finalLength));
  return output;
}

}  // namespace engine
