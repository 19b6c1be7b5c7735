#pragma once
// The six ball colours and the colour-blind symbols that go with them. The hues are far
// apart and also differ in lightness (yellow and cyan light, blue and purple dark), so
// they stay apart for most kinds of colour blindness; the symbols settle the rest.
//
//   index  colour   base      symbol
//   0      red      #E5363C   circle
//   1      yellow   #FFC81E   triangle
//   2      green    #3CB44B   square
//   3      cyan     #32C8E6   diamond
//   4      blue     #2D5FE1   star
//   5      purple   #A046D2   cross
#include <array>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {

enum class BallSymbol { Circle, Triangle, Square, Diamond, Star, Cross };

struct BallColor {
  std::string_view name;
  Color base;    // the body
  Color light;   // markings and highlights
  Color dark;    // shading and rims
  BallSymbol symbol;
};

class Palette {
 public:
  static constexpr int BALL_COLORS = 6;
  // The colour of ball colour `index`; indexes outside 0..5 wrap.
  static const BallColor& Ball(int index);
  static const std::array<BallColor, BALL_COLORS>& Balls();
};

}  // namespace engine
