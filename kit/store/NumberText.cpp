/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale, so a
 * stored "1.5" reads the same on every device. The public overloads only pick the type for the two
 * templates.
 */
#include "kit/store/NumberText.h"

#include <array>
#include <charconv>
#include <system_error>

namespace {

// Without a format, to_chars gives the shortest round-trip text of a floating-point value,
// fixed or with an exponent, whichever is shorter (fixed on a tie).
template <class T>
std::string Format(T value) {
  // Ample for these types: the longest shortest-form double takes 24 characters.
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

template <class T>
std::optional<T> Read(std::string_view text) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Reaching `last` is what makes the reading strict: "12x" stops at the x and is refused. A value
  // out of range, such as "2147483648" for 32 bits, arrives as an error.
  if (error != std::errc() || end != last || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string NumberText::Of(std::int32_t value) { return Format(value); }
std::string NumberText::Of(std::int64_t value) { return Format(value); }
std::string NumberText::Of(float value) { return Format(value); }
std::string NumberText::Of(double value) { return Format(value); }

std::optional<std::int32_t> NumberText::ToInt32(std::string_view text) { return Read<std::int32_t>(text); }
std::optional<std::int64_t> NumberText::ToInt64(std::string_view text) { return Read<std::int64_t>(text); }
std::optional<float> NumberText::ToFloat(std::string_view text) { return Read<float>(text); }
std::optional<double> NumberText::ToDouble(std::string_view text) { return Read<double>(text); }
