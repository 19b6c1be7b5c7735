#pragma once
// Bold stroked capitals for the game's lettering (praise banners, bonus figures). Like
// Glyphs they need no font. Letters: A B C D E F G H I J L M N O R S T U W X, the digits,
// '+', '!' and the space; other characters take a space's room.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/raster/Shape.h"

namespace engine {

class Lettering {
 public:
  // The width of `text` set `height` pixels tall (the strokes' centre lines; a stroke
  // overhangs by half its width at each end).
  static float Width(std::string_view text, float height);
  // `text` centred at `center`, `height` pixels tall, strokes `stroke` wide.
  static Shape Text(std::string_view text, glm::vec2 center, float height, float stroke);
};

}  // namespace engine
