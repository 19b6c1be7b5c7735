#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Base64Case {
  std::string_view data;
  std::string_view text;
};

// RFC 4648, section 10.
constexpr Base64Case RFC_4648_CASES[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
  for (const Base64Case& c : RFC_4648_CASES) {
    EXPECT_EQ(Base64Encode(AsBytes(c.data)), c.text) << c.data;
    EXPECT_EQ(Base64Decode(c.text), ToBytes(c.data)) << c.text;
  }
}

TEST(Base64Test, UsesTheStandardAlphabet) {
  EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff, 0xbf}), "+/+/");
  EXPECT_EQ(Base64Decode("+/+/"), (Bytes{0xfb, 0xff, 0xbf}));
}

TEST(Base64Test, RoundTripsLargeBinaryDataAcrossInternalChunks) {
  for (const std::size_t size : {std::size_t{256}, std::size_t{1} << 20, (std::size_t{1} << 20) + 1}) {
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) {
      data[i] = static_cast<std::uint8_t>(i * 151 + i / 256);
    }
    const std::string text = Base64Encode(data);
    EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
    EXPECT_EQ(Base64Decode(text), data) << size;
  }
}

TEST(Base64Test, RejectsMalformedText) {
  const std::string_view bad[] = {
      "Zg",        // length not a multiple of 4
      "Zg=",       // padding cut short
      "Z===",      // three padding characters
      "====",      // padding only
      "Zg==Zm8=",  // padding in the middle
      "Zm=v",      // padding before data
      "Zm9v\n",    // line break
      " Zm9v",     // leading space
      "Zm-v",      // URL-safe alphabet
      "Zm_v",      // URL-safe alphabet
      "Zm9\x80",   // non-ASCII byte
      "Zh==",      // non-zero bits under "=="
      "Zm9=",      // non-zero bits under "="
  };
  for (const std::string_view text : bad) {
    EXPECT_FALSE(Base64Decode(text).has_value()) << '"' << text << '"';
  }
  EXPECT_FALSE(Base64Decode(std::string_view("Zm\0v", 4)).has_value());
}

}  // namespace
}  // namespace engine
