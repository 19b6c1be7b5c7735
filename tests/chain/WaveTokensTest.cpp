/*
 * Pins down how the text of a wave's balls is read: Split cuts it into tokens, Read turns one
 * token into a kind, an any-colour flag and a number of ice layers, and Problem gives a message
 * for a malformed ice mark or nothing. The tests run tables of tokens through these calls with no
 * level file involved.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "chain/WaveTokens.h"
#include "engine/core/SafeText.h"

namespace {

struct TokenCase {
  const char* token;
  std::optional<SphereKind> kind;
  bool anyColour;
  int ice;
};

TEST(WaveTokensTest, EachTokenGivesItsKindColourAndIce) {
  const TokenCase cases[] = {
      {"1", SphereKind::Sphere1, false, 0},
      {"4", SphereKind::Sphere4, false, 0},
      {"6", SphereKind::Sphere6, false, 0},
      {"h", SphereKind::Hidden, false, 0},
      {"b", SphereKind::Black, false, 0},
      {"g", SphereKind::Ghost, false, 0},
      {"a", SphereKind::BombTime, false, 0},
      {"s", SphereKind::Stone, false, 0},
      {"7", std::nullopt, false, 0},    // not a code: the colour rule
      {"", std::nullopt, false, 0},     // an empty token too
      {"x", std::nullopt, false, 0},
      {"n", std::nullopt, true, 0},     // any of the six colours
      {"ni2", std::nullopt, true, 2},
      {"1i2", std::nullopt, false, 2},  // a code with ice selects no kind
      {"hi2", std::nullopt, false, 2},
      {"i0", std::nullopt, false, 0},
      {"si4", std::nullopt, false, 4},
      {"i3i1", std::nullopt, false, 3},  // the digit after the first "i"
  };
  for (const auto& c : cases) {
    const WaveToken t = WaveTokens::Read(c.token);
    EXPECT_EQ(t.kind, c.kind) << "'" << c.token << "'";
    EXPECT_EQ(t.anyColour, c.anyColour) << "'" << c.token << "'";
    EXPECT_EQ(t.iceLayers, c.ice) << "'" << c.token << "'";
    // Tokens that match no code, such as "7" or "x", must pass as well: selecting no kind is not a
    // problem.
    EXPECT_FALSE(WaveTokens::Problem(c.token)) << "'" << c.token << "'";
  }
}

TEST(WaveTokensTest, AnIceMarkWithoutItsDigitIsAProblem) {
  // The second string is only a fragment to be found in the message, so the wording around it is
  // free to change.
  const std::pair<const char*, const char*> cases[] = {
      {"1i", "ends in 'i'"},
      {"i", "ends in 'i'"},
      {"nix", "'i' followed by 'x'"},
      {"i2i", "ends in 'i'"},
      {"1i5", "5 ice layers"},
      {"i9", "9 ice layers"},
      {"1i\xc3\xa9", "'i' followed by '\xc3\xa9'"},   // the whole letter, not its first byte
      {"i\xe2\x82\xac", "'i' followed by '\xe2\x82\xac'"},
      {"i\xff", "'i' followed by '\\xFF'"},               // a stray byte is written out
  };
  for (const auto& [token, words] : cases) {
    const auto problem = WaveTokens::Problem(token);
    ASSERT_TRUE(problem) << token;
    // A message equal to its own SafeUtf8 form held nothing that had to be replaced, even for the
    // token with the raw 0xFF byte.
    EXPECT_EQ(engine::SafeUtf8(*problem), *problem) << "quotes only valid UTF-8: " << engine::SafeUtf8(*problem);
    EXPECT_NE(problem->find(words), std::string::npos) << token << ": " << *problem;
  }
}

TEST(WaveTokensTest, SplitTrimsAndKeepsEmptyTokensBetweenSeparators) {
  using V = std::vector<std::string>;
  EXPECT_EQ(WaveTokens::Split("1 1 ni2 h s"), (V{"1", "1", "ni2", "h", "s"}));
  EXPECT_EQ(WaveTokens::Split("1  2"), (V{"1", "", "2"}));
  EXPECT_EQ(WaveTokens::Split("  1 2\n"), (V{"1", "2"}));
  EXPECT_EQ(WaveTokens::Split("1\t2"), (V{"1", "2"}));
  EXPECT_EQ(WaveTokens::Split("3"), (V{"3"}));
  // Count has to agree with Split on every text, including empty and all-blank ones, where an
  // off-by-one is easiest to make.
  for (const char* text : {"1 1 ni2 h s", "1  2", "  1 2\n", "1\t2", "3", "", "   ", " \t\n1 \v\f2  "})
    EXPECT_EQ(WaveTokens::Count(text), WaveTokens::Split(text).size()) << "'" << text << "'";
}

}  // namespace
