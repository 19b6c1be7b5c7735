/*
 * Turns the text of a listed wave into requests for single balls. Split cuts the text into tokens,
 * Read interprets one token, and Problem explains why a token cannot be played. Count and Split
 * must agree on what a token is, so both go through Trimmed and IsSpace.
 */
#include "chain/WaveTokens.h"

#include <algorithm>

#include <fmt/format.h>

#include "chain/Const.h"
#include "engine/core/SafeText.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Bytes of the UTF-8 character that starts with `lead` (1 for a stray byte).
std::size_t CharacterBytes(char lead) {
  // Where char is signed, bytes from 0x80 up are negative and would fail each test below.
  const auto b = static_cast<unsigned char>(lead);
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::size_t WaveTokens::Count(std::string_view listBalls) {
  const std::string_view text = Trimmed(listBalls);
  // Each separator left after trimming adds one token: "1 h" gives 2, and blank text gives 1, as
  // Split does.
  return 1 + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsSpace));
}

std::vector<std::string> WaveTokens::Split(std::string_view listBalls) {
  const std::string_view text = Trimmed(listBalls);
  std::vector<std::string> tokens;
  std::size_t start = 0;
  // Runs one step past the end, because the last token has no separator to close it. The size test
  // comes first so that text[i] stays in range.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || IsSpace(text[i])) {
      tokens.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return tokens;
}

WaveToken WaveTokens::Read(std::string_view token) {
  WaveToken result;
  // One index reads both tables, so a code and its kind must sit at the same place in each.
  for (std::size_t i = 0; i < Const::ballTypeStrings.size(); ++i)
    if (token == Const::ballTypeStrings[i]) result.kind = Const::ballTypes[i];
  result.anyColour = token.find('n') != std::string_view::npos;
  // Only the first 'i' and the single digit after it count, so "ni27" means 2 layers.
  const std::size_t ice = token.find('i');
  if (ice != std::string_view::npos && ice + 1 < token.size() && IsDigit(token[ice + 1]))
    result.iceLayers = std::min(token[ice + 1] - '0', MAX_ICE_LAYERS);
  return result;
}

std::optional<std::string> WaveTokens::Problem(std::string_view token) {
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] != 'i') continue;
    if (i + 1 == token.size()) return std::string("ends in 'i'; an 'i' must be followed by the number of ice layers");
    // The message quotes the whole character after the 'i', not just its first byte; substr stops
    // at the token's end if that character is cut short.
    if (!IsDigit(token[i + 1]))
      return fmt::format("has 'i' followed by '{}'; an 'i' must be followed by the number of ice layers",
                         engine::SafeUtf8(token.substr(i + 1, CharacterBytes(token[i + 1]))));
    if (token[i + 1] - '0' > MAX_ICE_LAYERS)
      return fmt::format("asks for {} ice layers; at most {} are possible", token[i + 1] - '0', MAX_ICE_LAYERS);
  }
  return std::nullopt;
}
