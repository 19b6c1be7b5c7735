#pragma once
// The tokens of a listed wave ("1 1 ni2 h s"). Each token is one ball, front first:
//  - a token equal to a code of Const::ballTypeStrings gives that kind;
//  - a token containing "n" gives a colour drawn from all six, whatever the level's count;
//  - any other token (an empty one too) gives a colour by the chain's colour rule;
//  - "i" followed by a digit puts that many ice layers on the ball ("i0" is none). Only
//    whole-token codes select a kind, so "1i2" is a colour-rule ball under two layers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chain/SphereKinds.h"

struct WaveToken {
  std::optional<SphereKind> kind;  // from a whole-token code
  bool anyColour = false;          // the token has an "n"
  int iceLayers = 0;
};

class WaveTokens {
 public:
  // The ice-cover pictures go up to four layers.
  static constexpr int MAX_ICE_LAYERS = 4;

  // Trims the text, then splits it at every single white-space character, so two
  // separators in a row give an empty token between them.
  static std::vector<std::string> Split(std::string_view listBalls);
  // How many tokens Split would give, without making them.
  static std::size_t Count(std::string_view listBalls);
  // What the token asks for. A token with a Problem() reads as having no ice.
  static WaveToken Read(std::string_view token);
  // Why the token cannot be played ("i" last, "i" before a non-digit, more layers than
  // the pictures show), or nothing when it is fine. It quotes only valid UTF-8.
  static std::optional<std::string> Problem(std::string_view token);
};
