#include "engine/crypto/Utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf16Test, VietnameseTextBecomesLittleEndianCodeUnits) {
  const std::string text = "Th\u1ea1ch Sanh";
  const std::optional<Bytes> bytes = Utf8ToUtf16Le(text);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(ToHex(*bytes), "54006800a11e630068002000530061006e006800");
  EXPECT_EQ(Utf16LeToUtf8(*bytes), text);
}

TEST(Utf16Test, EmojiBecomesASurrogatePair) {
  const std::string emoji = "\U0001F600";
  EXPECT_EQ(Utf8ToUtf16(emoji), std::u16string(u"\xD83D\xDE00"));
  const std::optional<Bytes> bytes = Utf8ToUtf16Le(emoji);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(ToHex(*bytes), "3dd800de");
  EXPECT_EQ(Utf16LeToUtf8(*bytes), emoji);
}

TEST(Utf16Test, RoundTripsEveryEncodingLengthAndItsBoundaries) {
  const std::string texts[] = {
      "",
      std::string("nul\0inside", 10),
      "\x7f\u0080\u07ff\u0800\uffff\U00010000\U0010FFFF",
      "V\u00ed d\u1ee5 \U0001F3AF \u00df \u2211 \u4e2d\u6587 \U0001F468\u200D\U0001F469",
  };
  for (const std::string& text : texts) {
    const std::optional<std::u16string> utf16 = Utf8ToUtf16(text);
    ASSERT_TRUE(utf16.has_value()) << text;
    EXPECT_EQ(Utf16ToUtf8(*utf16), text);
    EXPECT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le(text).value()), text);
  }
}

TEST(Utf16Test, RejectsInvalidUtf8) {
  const std::string_view bad[] = {
      "\x80",              // stray continuation byte
      "a\xC3",             // two-byte sequence cut off
      "\xE2\x82",          // three-byte sequence cut off
      "a\xF0\x9F\x98",     // four-byte sequence cut off
      "\xC3\x28",          // lead byte without continuation
      "\xC0\xAF",          // overlong '/'
      "\xE0\x80\xAF",      // overlong '/'
      "\xF0\x80\x80\xAF",  // overlong '/'
      "\xED\xA0\x80",      // encoded high surrogate
      "\xED\xBF\xBF",      // encoded low surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF8\x88\x80\x80\x80",  // five-byte form
      "\xFF",
  };
  for (const std::string_view text : bad) {
    EXPECT_FALSE(Utf8ToUtf16(text).has_value()) << ToHex(AsBytes(text));
    EXPECT_FALSE(Utf8ToUtf16Le(text).has_value()) << ToHex(AsBytes(text));
  }
}

TEST(Utf16Test, RejectsUnpairedSurrogates) {
  const std::u16string bad[] = {
      u"\xD83D",          // high at the end
      u"\xDE00",          // low alone
      u"\xD83D" u"a",     // high followed by a letter
      u"\xDE00\xD83D",    // pair in the wrong order
      u"\xD83D\xD83D\xDE00",  // two highs
  };
  for (const std::u16string& text : bad) {
    EXPECT_FALSE(Utf16ToUtf8(text).has_value()) << ToHex(Utf16ToLittleEndian(text));
    EXPECT_FALSE(Utf16LeToUtf8(Utf16ToLittleEndian(text)).has_value());
  }
}

TEST(Utf16Test, LittleEndianBytesKeepAnyCodeUnits) {
  // Scrambled values hold arbitrary code units, lone surrogates included, and must survive.
  const std::u16string units{0xD800, 0xFFFF, 0x0000, 0xDC00, 0x1234};
  EXPECT_EQ(ToHex(Utf16ToLittleEndian(units)), "00d8ffff000000dc3412");
  EXPECT_EQ(Utf16FromLittleEndian(Utf16ToLittleEndian(units)), units);
}

TEST(Utf16Test, OddByteCountIsAnError) {
  EXPECT_FALSE(Utf16FromLittleEndian(Bytes{0x41}).has_value());
  EXPECT_FALSE(Utf16LeToUtf8(Bytes{0x41, 0x00, 0x42}).has_value());
}

}  // namespace
}  // namespace engine
