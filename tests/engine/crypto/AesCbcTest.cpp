/*
 * Checks AES-256 in CBC mode against published vectors, with and without padding, and its handling
 * of bad input. Two ciphers with the same key and IV often work together: the raw one builds or
 * opens blocks whose padding bytes the test chooses or inspects, and the padded one is then judged
 * on them. Failures come back as empty optionals, and the OpenSSL error queue must be left empty.
 */
#include "engine/crypto/AesCbc.h"

#include <gtest/gtest.h>
#include <openssl/err.h>

namespace engine {
namespace {

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (CBC-AES256.Decrypt).
constexpr std::string_view NIST_KEY = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr std::string_view NIST_IV = "000102030405060708090a0b0c0d0e0f";
constexpr std::string_view NIST_PLAIN =
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710";
constexpr std::string_view NIST_CIPHER =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
    "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b";

Bytes Hex(std::string_view hex) {
  // Malformed hex makes value() throw, so a mistyped constant fails the test at once.
  return FromHex(hex).value();
}

AesCbc NistCipher(AesCbc::Padding padding) {
  return AesCbc::Create(Hex(NIST_KEY), Hex(NIST_IV), padding).value();
}

// Gives repeatable bytes of any length. Since 131 is odd, 256 bytes in a row hold each value once,
// and neighbouring blocks differ, so swapped blocks would show.
Bytes Pattern(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
  }
  return bytes;
}

TEST(AesCbcTest, RawBlocksMatchNistF25AndF26) {
  const AesCbc cipher = NistCipher(AesCbc::Padding::NONE);
  EXPECT_EQ(cipher.Encrypt(Hex(NIST_PLAIN)), Hex(NIST_CIPHER));
  EXPECT_EQ(cipher.Decrypt(Hex(NIST_CIPHER)), Hex(NIST_PLAIN));
}

TEST(AesCbcTest, PaddedCipherStartsWithTheNistBlocksAndAddsAFullPaddingBlock) {
  const std::optional<Bytes> cipher = NistCipher(AesCbc::Padding::PKCS7).Encrypt(Hex(NIST_PLAIN));
  ASSERT_TRUE(cipher.has_value());
  // The input is 64 bytes, already whole blocks, and padding still adds 16 more.
  ASSERT_EQ(cipher->size(), 80u);
  EXPECT_EQ(ToHex(ByteView(*cipher).first(64)), NIST_CIPHER);
  // The last block must be sixteen 0x10 bytes chained on the last NIST block.
  const Bytes tail = NistCipher(AesCbc::Padding::NONE).Decrypt(*cipher).value();
  EXPECT_EQ(Bytes(tail.begin() + 64, tail.end()), Bytes(16, 0x10));
}

TEST(AesCbcTest, PaddedRoundTripsForEveryLengthAroundBlockBoundaries) {
  const AesCbc cipher = NistCipher(AesCbc::Padding::PKCS7);
  for (std::size_t size = 0; size <= 48; ++size) {
    const Bytes plain = Pattern(size);
    const std::optional<Bytes> encrypted = cipher.Encrypt(plain);
    ASSERT_TRUE(encrypted.has_value()) << size;
    // Padding adds between 1 and 16 bytes: 0 and 15 bytes both give 16, while 16 bytes give 32.
    EXPECT_EQ(encrypted->size(), (size / 16 + 1) * 16) << size;
    EXPECT_EQ(cipher.Decrypt(*encrypted), plain) << size;
  }
}

TEST(AesCbcTest, LargeInputRoundTripsAcrossInternalChunks) {
  const AesCbc cipher = NistCipher(AesCbc::Padding::PKCS7);
  // The 5 extra bytes end the data in a partial block, after a long run of full ones.
  const Bytes plain = Pattern((std::size_t{1} << 21) + 5);
  const std::optional<Bytes> encrypted = cipher.Encrypt(plain);
  ASSERT_TRUE(encrypted.has_value());
  EXPECT_EQ(cipher.Decrypt(*encrypted), plain);
}

TEST(AesCbcTest, BadPaddingIsAnErrorAndLeavesNoOpenSslError) {
  // Each last block is encrypted raw, so its decryption shows exactly these bytes as padding.
  const std::string_view badLastBlocks[] = {
      "000102030405060708090a0b0c0d0e00",  // pad length 0
      "000102030405060708090a0b0c0d0e11",  // pad length 17, longer than a block
      "00010203040506070809ff0b0c0d0303",  // says 3, but only two bytes are 0x03
  };
  const AesCbc raw = NistCipher(AesCbc::Padding::NONE);
  const AesCbc padded = NistCipher(AesCbc::Padding::PKCS7);
  for (const std::string_view block : badLastBlocks) {
    // Both ciphers share key and IV, so the padded one decrypts this to exactly the chosen block.
    const Bytes cipher = raw.Encrypt(Hex(block)).value();
    EXPECT_FALSE(padded.Decrypt(cipher).has_value()) << block;
    // OpenSSL keeps errors in a queue per thread, where a leftover could be mistaken for the
    // failure of a later call. Peeking does not remove it.
    EXPECT_EQ(ERR_peek_error(), 0u) << "stale OpenSSL error after " << block;
  }
  // Fifteen 0x0f bytes after one data byte is valid padding.
  const Bytes valid = raw.Encrypt(Hex("ab0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f")).value();
  EXPECT_EQ(padded.Decrypt(valid), Bytes{0xab});
}

TEST(AesCbcTest, CipherTextOfWrongLengthIsAnError) {
  const AesCbc padded = NistCipher(AesCbc::Padding::PKCS7);
  const AesCbc raw = NistCipher(AesCbc::Padding::NONE);
  for (const std::size_t size : {0, 1, 15, 17, 31}) {
    const Bytes cipher = Pattern(size);
    EXPECT_FALSE(padded.Decrypt(cipher).has_value()) << size;
    // Zero bytes are a whole number of blocks, so only the padded cipher, whose output has at
    // least one block, must refuse them.
    if (size != 0) {
      EXPECT_FALSE(raw.Decrypt(cipher).has_value()) << size;
      EXPECT_FALSE(raw.Encrypt(cipher).has_value()) << size;
    }
  }
}

TEST(AesCbcTest, WrongKeyDoesNotRecoverThePlainText) {
  const Bytes plain = ToBytes("rubies: 1250");
  const Bytes cipher = NistCipher(AesCbc::Padding::PKCS7).Encrypt(plain).value();
  Bytes otherKey = Hex(NIST_KEY);
  // One flipped bit is enough to make a different key.
  otherKey[0] ^= 1;
  const AesCbc other = AesCbc::Create(otherKey, Hex(NIST_IV)).value();
  // A wrong key can produce valid-looking padding by chance, so the test accepts either an error
  // or other bytes, but not the original text.
  EXPECT_NE(other.Decrypt(cipher), std::optional<Bytes>(plain));
  EXPECT_EQ(ERR_peek_error(), 0u);
}

TEST(AesCbcTest, CreateRejectsKeysAndIvsOfTheWrongSize) {
  const Bytes key = Hex(NIST_KEY);
  const Bytes iv = Hex(NIST_IV);
  EXPECT_TRUE(AesCbc::Create(key, iv).has_value());
  // 16 and 24 bytes are key sizes of AES-128 and AES-192, which are refused here as well.
  for (const std::size_t size : {0, 16, 24, 31, 33}) {
    EXPECT_FALSE(AesCbc::Create(Pattern(size), iv).has_value()) << "key " << size;
  }
  for (const std::size_t size : {0, 15, 17, 32}) {
    EXPECT_FALSE(AesCbc::Create(key, Pattern(size)).has_value()) << "iv " << size;
  }
}

}  // namespace
}  // namespace engine
