/*
 * Checks that UnescapeXML turns XML entities into characters in a single pass, for plain text and
 * for optional text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/store/StringExtensions.h"

namespace {

TEST(StringExtensionsTest, UnescapesTheFiveEntitiesWithTheAmpersandLast) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tom&apos;s &quot;best&quot;", "Tom's \"best\""},
      {"a &lt; b &gt; c", "a < b > c"},
      {"salt &amp; pepper", "salt & pepper"},
      // The ampersand goes last, so an escaped entity comes out as the entity's text.
      {"&amp;lt;", "&lt;"},
      {"&amp;amp;", "&amp;"},
      {"&amp;apos;&amp;quot;", "&apos;&quot;"},
      {"no entities", "no entities"},
      {"&ampx &lt", "&ampx &lt"},
  };
  // The explicit view picks the overload, since a character pointer could also convert to an
  // optional string.
  for (const auto& [in, out] : cases) EXPECT_EQ(StringExtensions::UnescapeXML(std::string_view(in)), out) << in;
}

TEST(StringExtensionsTest, EmptyAndAbsentTextsComeBackUnchanged) {
  EXPECT_EQ(StringExtensions::UnescapeXML(std::string_view("")), "");
  // Absent text stays absent and does not become an empty string; present text is unescaped as
  // usual.
  EXPECT_EQ(StringExtensions::UnescapeXML(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(StringExtensions::UnescapeXML(std::optional<std::string>("&gt;")), std::optional<std::string>(">"));
}

}  // namespace
