/*
 * Checks the conversion between numbers and text in both directions: the exact text written, and
 * which texts are refused when read.
 */
#include "kit/store/NumberText.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, FloatingTextIsTheShortestThatReadsBack) {
  // The shorter notation wins: 100000 becomes "1e+05" because that is one character less, while
  // 100 stays "100".
  const std::vector<std::pair<double, std::string>> doubles = {
      {1.5, "1.5"},       {0.1, "0.1"},         {100.0, "100"},       {100000.0, "1e+05"},
      {0.0001, "1e-04"},  {1.0 / 3.0, "0.3333333333333333"},           {-0.0, "-0"},
      {1e21, "1e+21"},    {1700000000.25, "1700000000.25"},            {5e-324, "5e-324"},
      {std::numeric_limits<double>::infinity(), "inf"}};
  for (const auto& [value, text] : doubles) {
    EXPECT_EQ(NumberText::Of(value), text);
    // -0.0 equals 0.0 here, so the sign of zero is checked by the text comparison alone.
    EXPECT_EQ(NumberText::ToDouble(text), value) << text;
  }
  const std::vector<std::pair<float, std::string>> floats = {
      {0.1f, "0.1"}, {1.0f / 3.0f, "0.33333334"}, {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"}};
  for (const auto& [value, text] : floats) {
    EXPECT_EQ(NumberText::Of(value), text);
    EXPECT_EQ(NumberText::ToFloat(text), value) << text;
  }
}

TEST(NumberTextTest, ReadsOnlyTextsThatAreWhollyOneNumber) {
  // 2147483648 and -2147483649 lie just one outside the 32-bit range, and must give no value
  // instead of wrapping.
  for (const std::string bad : {"", " 1", "1 ", "+1", "1x", "0x10", "2147483648", "-2147483649", "1.0", "--1"}) {
    EXPECT_EQ(NumberText::ToInt32(bad), std::nullopt) << '"' << bad << '"';
  }
  EXPECT_EQ(NumberText::ToInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(NumberText::ToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(NumberText::ToInt64("9223372036854775808"), std::nullopt);
  // "1e999" is well formed but too large, so it is refused and does not turn into infinity.
  for (const std::string bad : {"", "1.5.2", "1,5", "1.5 ", "e5", "1e999"}) {
    EXPECT_EQ(NumberText::ToDouble(bad), std::nullopt) << '"' << bad << '"';
  }
  EXPECT_EQ(NumberText::ToFloat("1e39"), std::nullopt) << "beyond the float range";
}

}  // namespace
