#pragma once
// The cipher of the protected preference store. A password gives, through PBKDF2-HMAC-SHA1
// (1000 iterations) with the store's 13-byte derivation salt, one stream of bytes: the
// first 32 are the AES key, the next 16 the IV. Texts are encrypted as UTF-16LE bytes in
// CBC mode with PKCS#7 padding and kept as standard Base64. Key and IV depend only on the
// password, so one text under one password always gives the same stored text.
//
// Deriving a key is the costly step, so each password's cipher is made once and kept.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/AesCbc.h"
#include "kit/store/Settings.h"

class PrefsCipher {
 public:
  static constexpr int ITERATIONS = 1000;

  using DerivationSalt = std::array<std::uint8_t, StoreSettings::DERIVATION_SALT_SIZE>;

  explicit PrefsCipher(const DerivationSalt& derivationSalt) : derivationSalt(derivationSalt) {}

  // Empty only when libcrypto fails.
  std::optional<std::string> EncryptString(std::u16string_view clearText, std::string_view password);

  struct Decrypted {
    std::optional<std::u16string> text;  // empty on failure
    std::string problem;                 // why, on failure
  };
  Decrypted DecryptString(std::string_view cipherText, std::string_view password);

  std::size_t CachedCiphers() const { return rijndaelDict.size(); }

 private:
  const engine::AesCbc* GetRijndaelForKey(std::string_view password);

  DerivationSalt derivationSalt;
  std::map<std::string, engine::AesCbc, std::less<>> rijndaelDict;
};
