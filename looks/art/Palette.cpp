/*
 * Holds the ball colour table and looks entries up by an index that may lie outside it.
 */
#include "looks/art/Palette.h"

namespace engine {

// Order matters: an entry's position is its colour index.
const std::array<BallColor, Palette::BALL_COLORS>& Palette::Balls() {
  static const std::array<BallColor, BALL_COLORS> balls{{
      {"red", Color::Rgb(0xE5363C), Color::Rgb(0xFF8A7A), Color::Rgb(0x8E1424), BallSymbol::Circle},
      {"yellow", Color::Rgb(0xFFC81E), Color::Rgb(0xFFF08A), Color::Rgb(0xB87A00), BallSymbol::Triangle},
      {"green", Color::Rgb(0x3CB44B), Color::Rgb(0x9BEA7E), Color::Rgb(0x13672A), BallSymbol::Square},
      {"cyan", Color::Rgb(0x32C8E6), Color::Rgb(0xA6F2FF), Color::Rgb(0x0F7390), BallSymbol::Diamond},
      {"blue", Color::Rgb(0x2D5FE1), Color::Rgb(0x86A8FF), Color::Rgb(0x142E86), BallSymbol::Star},
      {"purple", Color::Rgb(0xA046D2), Color::Rgb(0xDCA2FF), Color::Rgb(0x561C80), BallSymbol::Cross},
  }};
  return balls;
}

const BallColor& Palette::Ball(int index) {
  const int n = BALL_COLORS;
  // The remainder of a negative index is negative in C++, hence the added n: -1 gives -1, then 5,
  // purple; 7 gives 1, yellow.
  return Balls()[static_cast<std::size_t>(((index % n) + n) % n)];
}

}  // namespace engine
