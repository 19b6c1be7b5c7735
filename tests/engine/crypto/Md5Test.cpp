/*
 * Checks MD5 digests against the RFC test suite and on bytes that are not text. Digests come back
 * as optional lower-case hex strings.
 */
#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Md5Case {
  std::string input;
  std::string_view digest;
};

// The test suite of RFC 1321, appendix A.5.
TEST(Md5Test, MatchesTheRfc1321TestSuite) {
  const Md5Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Md5Case& c : cases) {
    // Text and byte input go through separate overloads, and both must give the same digest.
    EXPECT_EQ(Md5Hex(c.input), c.digest) << '"' << c.input << '"';
    EXPECT_EQ(Md5Hex(AsBytes(c.input)), c.digest) << '"' << c.input << '"';
  }
}

TEST(Md5Test, HashesEveryByteIncludingNul) {
  // A digest with leading zero nibbles must keep them: "00" for a zero byte, not "0".
  EXPECT_EQ(Md5Hex(std::string_view("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
  const std::optional<std::string> digest = Md5Hex(Bytes{0x00, 0xff, 0x80});
  // Stops here if there is no digest, since the next lines dereference it.
  ASSERT_TRUE(digest.has_value());
  // 16 digest bytes make 32 digits; a byte such as 0x0a printed without its leading zero would
  // make the string shorter.
  EXPECT_EQ(digest->size(), 32u);
  EXPECT_EQ(digest->find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
}  // namespace engine
