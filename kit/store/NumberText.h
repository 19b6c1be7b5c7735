#pragma once
// The decimal texts in which the preference store keeps numbers, and their strict reading:
// a text reads only when the whole of it is one number of the asked type, so a damaged
// value is noticed instead of half read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberText {
 public:
  static std::string Of(std::int32_t value);
  static std::string Of(std::int64_t value);
  // The shortest text that reads back as the same number: printf's fixed or exponent form,
  // whichever is shorter, fixed on a tie, and of equally short texts the nearest ("1.5",
  // "0.1", "100", "1e+05", "1e-04", "-0"; "inf", "-inf" and "nan" for the special values).
  static std::string Of(float value);
  static std::string Of(double value);

  static std::optional<std::int32_t> ToInt32(std::string_view text);
  static std::optional<std::int64_t> ToInt64(std::string_view text);
  static std::optional<float> ToFloat(std::string_view text);
  static std::optional<double> ToDouble(std::string_view text);
};
