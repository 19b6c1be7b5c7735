/*
 * Checks that bytes survive the way to hex or text and back, including zero bytes, and that
 * malformed hex gives no value.
 */
#include "engine/crypto/Bytes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BytesTest, HexRoundTripsEveryByteValue) {
  Bytes all(256);
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i] = static_cast<std::uint8_t>(i);
  }
  const std::string hex = ToHex(all);
  EXPECT_EQ(hex.substr(0, 8), "00010203");
  EXPECT_EQ(hex.substr(hex.size() - 4), "feff");
  EXPECT_EQ(FromHex(hex), all);
}

TEST(BytesTest, FromHexAcceptsUpperCaseAndRejectsMalformedText) {
  EXPECT_EQ(FromHex("DEADbeef"), (Bytes{0xde, 0xad, 0xbe, 0xef}));
  EXPECT_EQ(FromHex(""), Bytes{});
  // The first has an odd length; the others are even and fail on a character, so a space or an
  // "0x" prefix is not skipped.
  for (const std::string_view bad : {"abc", "0g", "zz", " 0", "0x00"}) {
    EXPECT_FALSE(FromHex(bad).has_value()) << bad;
  }
}

TEST(BytesTest, TextConversionsKeepEmbeddedNulBytes) {
  const std::string text("a\0b\xff", 4);
  EXPECT_EQ(ToBytes(text), (Bytes{'a', 0, 'b', 0xff}));
  EXPECT_EQ(ToText(ToBytes(text)), text);
  EXPECT_EQ(AsBytes(text).size(), 4u);
}

}  // namespace
}  // namespace engine
