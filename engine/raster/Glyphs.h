#pragma once
// Stroked vector glyphs for pictures that carry a figure (time-bomb digits, the hidden
// ball's question mark). They need no font, so every picture stays self-made.
#include <glm/vec2.hpp>

#include "engine/raster/Shape.h"

namespace engine {

class Glyphs {
 public:
  // True for '0' to '9' and '?'.
  static bool Has(char c);
  // The glyph centred at `center`, `height` pixels tall, drawn with strokes `stroke` wide.
  // An empty shape for a character it does not have.
  static Shape Make(char c, glm::vec2 center, float height, float stroke);
};

}  // namespace engine
