#include "kit/store/Wtf8.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/Utf16.h"

namespace {

TEST(Wtf8Test, AnySequenceOfCodeUnitsComesBackUnchanged) {
  const std::vector<std::u16string> cases = {
      u"",
      u"plain",
      u"\u00fc\u5b9d\u77f3",
      std::u16string{0xD83C, 0xDFAF},                  // a pair
      std::u16string{0xD83C},                          // a lone lead
      std::u16string{0xDC00, u'A'},                    // a lone trail
      std::u16string{0xDC00, 0xD800},                  // trail then lead: two lone units
      std::u16string{0xD800, 0xD800, 0xDC00},          // a lone lead, then a pair
      std::u16string{0x0000, 0x007F, 0x0080, 0xFFFF},  // range edges
  };
  for (const std::u16string& units : cases) {
    const std::string bytes = Wtf8::Encode(units);
    EXPECT_EQ(Wtf8::Decode(bytes), units) << bytes;
    if (const auto utf8 = engine::Utf16ToUtf8(units)) {
      EXPECT_EQ(bytes, *utf8) << "valid text is plain UTF-8";
    }
  }
}

TEST(Wtf8Test, RefusesBytesThatEncodeNeverWrites) {
  for (const std::string& bad : {
           std::string("\xed\xa0\xbc\xed\xbe\xaf"),  // a pair as two 3-byte sequences
           std::string("\xc0\x80"),                  // overlong NUL
           std::string("\xe0\x80\xbf"),              // overlong
           std::string("\xe4\xb8"),                  // cut short
           std::string("\xf4\x90\x80\x80"),          // above U+10FFFF
           std::string("\x80"),                      // a stray continuation byte
           std::string("\xff"),
       }) {
    EXPECT_EQ(Wtf8::Decode(bad), std::nullopt);
  }
}

}  // namespace
