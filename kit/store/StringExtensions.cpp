/*
 * Turns the five predefined XML entities back into characters by one full pass over the text per
 * entity; numeric references such as "&#39;" are left as they are.
 */
#include "kit/store/StringExtensions.h"

#include <array>
#include <utility>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so "&amp;amp;" becomes "&amp;" and is not reduced
  // again. `from` must not be empty, or the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string StringExtensions::UnescapeXML(std::string_view s) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> ENTITIES{{
      {"&apos;", "'"},
      {"&quot;", "\""},
      {"&gt;", ">"},
      {"&lt;", "<"},
      {"&amp;", "&"},
  }};
  std::string text(s);
  if (text.empty()) return text;
  for (const auto& [entity, character] : ENTITIES) ReplaceAll(text, entity, character);
  return text;
}

std::optional<std::string> StringExtensions::UnescapeXML(const std::optional<std::string>& s) {
  if (!s) return s;
  return UnescapeXML(std::string_view(*s));
}
