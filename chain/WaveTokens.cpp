#include "chain/WaveTokens.h"

#include <algorithm>

#include <fmt/format.h>

#include "chain/Const.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> WaveTokens::Split(std::string_view listBalls) {
  std::size_t begin = 0, end = listBalls.size();
  while (begin < end && IsSpace(listBalls[begin])) ++begin;
  while (end > begin && IsSpace(listBalls[end - 1])) --end;
  const std::string_view text = listBalls.substr(begin, end - begin);

  std::vector<std::string> tokens;
  std::size_t start = 0;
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
  for (std::size_t i = 0; i < Const::ballTypeStrings.size(); ++i)
    if (token == Const::ballTypeStrings[i]) result.kind = Const::ballTypes[i];
  result.anyColour = token.find('n') != std::string_view::npos;
  const std::size_t ice = token.find('i');
  if (ice != std::string_view::npos && ice + 1 < token.size() && IsDigit(token[ice + 1]))
    result.iceLayers = std::min(token[ice + 1] - '0', MAX_ICE_LAYERS);
  return result;
}

std::optional<std::string> WaveTokens::Problem(std::string_view token) {
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] != 'i') continue;
    if (i + 1 == token.size()) return std::string("ends in 'i'; an 'i' must be followed by the number of ice layers");
    if (!IsDigit(token[i + 1]))
      return fmt::format("has 'i' followed by '{}'; an 'i' must be followed by the number of ice layers",
                         token[i + 1]);
    if (token[i + 1] - '0' > MAX_ICE_LAYERS)
      return fmt::format("asks for {} ice layers; at most {} are possible", token[i + 1] - '0', MAX_ICE_LAYERS);
  }
  return std::nullopt;
}
