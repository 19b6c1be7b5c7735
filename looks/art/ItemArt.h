#pragma once
// The pick-ups' pictures: an eight-sided cut gem in the kind's colour with the kind's white
// sign on its table, so a pick-up reads as something to shoot, not as a ball of the chain
// or a button of the interface. Painted at the balls' density, centred; the gem's
// across-flats width is TOKEN_WIDTH world units. Glow() is a soft white halo drawn
// additively under a token, tinted with the token's GlowColor.
#include "engine/raster/Raster.h"
#include "engine/render/Color.h"

namespace engine {

enum class TokenKind {
  Arrow,       // green, an arrow pointing up
  Bomb,        // charcoal, a bomb with its fuse
  Color,       // magenta, the turn-around sign of the colour ball
  Laser,       // crimson, cross-hairs
  MultiColor,  // lavender pearl, a flower of the six ball colours
  Pause,       // blue, an hourglass (the chain holds still)
  Backward,    // purple, rewind chevrons (the chain rolls back)
  RainBomb,    // orange, a cloud raining fire
  Coin,        // gold, a stack of coins
  Time,        // cyan, a stopwatch (seconds for the countdown)
};

class ItemArt {
 public:
  static constexpr int KINDS = 10;
  static constexpr float TOKEN_WIDTH = 0.58f;
  static constexpr int TOKEN_PIXELS = 220;  // the token picture's side
  static constexpr int GLOW_PIXELS = 300;

  // The kind's name in the art library: "item/" and this ("arrow", "bomb", ...).
  static const char* Name(TokenKind kind);
  static Raster Token(TokenKind kind);
  static Raster Glow();
  // The kind's gem colour, brightened for its halo.
  static Color GlowColor(TokenKind kind);
};

}  // namespace engine
