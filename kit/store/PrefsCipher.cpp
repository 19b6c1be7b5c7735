/*
 * Encrypts and decrypts the store's texts with a cipher looked up by password. Both directions go
 * through GetRijndaelForKey, which derives a cipher on first use and keeps it in rijndaelDict.
 * Encryption runs from UTF-16 to bytes, AES and Base64, and decryption undoes those steps in
 * reverse.
 */
#include "kit/store/PrefsCipher.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf16.h"

const engine::AesCbc* PrefsCipher::GetRijndaelForKey(std::string_view password) {
  if (const auto found = rijndaelDict.find(password); found != rijndaelDict.end()) {
    return &found->second;
  }
  const std::optional<engine::Bytes> derived = engine::Pbkdf2HmacSha1(
      engine::AsBytes(password), derivationSalt, ITERATIONS, engine::AesCbc::KEY_SIZE + engine::AesCbc::IV_SIZE);
  // A failure is not cached, so the next call with this password derives again.
  if (!derived) {
    return nullptr;
  }
  const engine::ByteView stream(*derived);
  std::optional<engine::AesCbc> cipher =
      engine::AesCbc::Create(stream.first(engine::AesCbc::KEY_SIZE), stream.subspan(engine::AesCbc::KEY_SIZE));
  if (!cipher) {
    return nullptr;
  }
  // Map nodes do not move, so the returned pointer stays valid while ciphers for other passwords
  // are added. The map owns the cipher; callers must not delete it.
  return &rijndaelDict.emplace(std::string(password), *cipher).first->second;
}

std::optional<std::string> PrefsCipher::EncryptString(std::u16string_view clearText, std::string_view password) {
  const engine::AesCbc* cipher = GetRijndaelForKey(password);
  if (cipher == nullptr) {
    return std::nullopt;
  }
  const std::optional<engine::Bytes> encrypted = cipher->Encrypt(engine::Utf16ToLittleEndian(clearText));
  if (!encrypted) {
    return std::nullopt;
  }
  return engine::Base64Encode(*encrypted);
}

// Base64 is decoded first, so a damaged text is refused without paying for a key derivation. Each
// step that fails returns its own reason and no text.
PrefsCipher::Decrypted PrefsCipher::DecryptString(std::string_view cipherText, std::string_view password) {
  const std::optional<engine::Bytes> encrypted = engine::Base64Decode(cipherText);
  if (!encrypted) {
    return {std::nullopt, "not Base64 text"};
  }
  const engine::AesCbc* cipher = GetRijndaelForKey(password);
  if (cipher == nullptr) {
    return {std::nullopt, "the key derivation failed"};
  }
  const std::optional<engine::Bytes> plain = cipher->Decrypt(*encrypted);
  if (!plain) {
    return {std::nullopt, "does not decrypt with its password"};
  }
  std::optional<std::u16string> text = engine::Utf16FromLittleEndian(*plain);
  if (!text) {
    return {std::nullopt, "decrypts to an odd number of bytes"};
  }
  return {std::move(text), {}};
}
