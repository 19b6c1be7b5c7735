/*
 * Checks PBKDF2 with HMAC-SHA1 against the RFC vectors, then its behaviour at the edges: longer
 * output, empty input and arguments out of range. Success gives exactly the requested number of
 * bytes, and refusal gives an empty optional.
 */
#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Pbkdf2Case {
  std::string password;
  std::string salt;
  int iterations;
  std::string_view derivedHex;
};

// RFC 6070. Its 16777216-iteration case is left out: it takes many seconds and checks
// nothing the 4096-iteration cases do not.
TEST(Pbkdf2Test, MatchesTheRfc6070Vectors) {
  // The entries with zero bytes give their lengths, as the strings would otherwise end at the
  // first zero.
  const Pbkdf2Case cases[] = {
      {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Pbkdf2Case& c : cases) {
    // The expected hex also sets the length to ask for: 40 digits mean 20 bytes, one SHA-1 output,
    // while 50 digits mean 25 bytes and need a second block.
    const std::optional<Bytes> derived =
        Pbkdf2HmacSha1(AsBytes(c.password), AsBytes(c.salt), c.iterations, c.derivedHex.size() / 2);
    ASSERT_TRUE(derived.has_value()) << c.password;
    EXPECT_EQ(ToHex(*derived), c.derivedHex) << c.password << " / " << c.iterations;
  }
}

TEST(Pbkdf2Test, LongerOutputExtendsTheSameStream) {
  // The store takes its key from the first 32 bytes and its IV from the next 16 of one stream.
  const Bytes salt = ToBytes("thirteen-byte");
  const std::optional<Bytes> shortOut = Pbkdf2HmacSha1(AsBytes("pw"), salt, 1000, 32);
  // 32 bytes end inside the second 20-byte block and 48 inside the third, so the comparison also
  // covers a block that was cut short.
  const std::optional<Bytes> longOut = Pbkdf2HmacSha1(AsBytes("pw"), salt, 1000, 48);
  ASSERT_TRUE(shortOut && longOut);
  EXPECT_TRUE(std::equal(shortOut->begin(), shortOut->end(), longOut->begin()));
}

TEST(Pbkdf2Test, EmptyPasswordAndSaltAreAllowed) {
  const std::optional<Bytes> derived = Pbkdf2HmacSha1({}, {}, 1, 20);
  ASSERT_TRUE(derived.has_value());
  EXPECT_EQ(ToHex(*derived), "1e437a1c79d75be61e91141dae20affc4892cc99");
}

TEST(Pbkdf2Test, RejectsNonPositiveIterationsAndLength) {
  const Bytes pw = ToBytes("password");
  const Bytes salt = ToBytes("salt");
  EXPECT_FALSE(Pbkdf2HmacSha1(pw, salt, 0, 20).has_value());
  EXPECT_FALSE(Pbkdf2HmacSha1(pw, salt, -1, 20).has_value());
  EXPECT_FALSE(Pbkdf2HmacSha1(pw, salt, 1, 0).has_value());
}

}  // namespace
}  // namespace engine
