/*
 * Splits a line by hopping between runs of separators, so repeated or trailing ones yield no empty
 * words.
 */
#include "engine/core/Words.h"

namespace engine {

std::vector<std::string_view> SplitWords(std::string_view line) {
  constexpr std::string_view SEPARATORS = " \t\r";
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t start = line.find_first_not_of(SEPARATORS, at);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find_first_of(SEPARATORS, start);
    // The last word may end with the line itself.
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

}  // namespace engine
