#pragma once
// Turns text into pictures. The Painter asks it for a picture of each string it draws.
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class FontWeight { Regular, Bold };

struct TextStyle {
  float size = 32;  // pixel height of the font at which the picture is made
  Color color = Color::White();
  FontWeight weight = FontWeight::Bold;
  float outline = 0;  // outline width in pixels, 0 for none
  Color outlineColor = Color::Black();
  glm::vec2 shadowOffset{0, 0};  // pixels; zero for no shadow
  Color shadowColor = Color(0, 0, 0, 0.5f);
};

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // A picture of one line of UTF-8 text, cached by the engine; null when it cannot draw.
  virtual ImagePtr Render(const std::string& text, const TextStyle& style) = 0;
  // Width and height in pixels of the picture Render would make.
  virtual glm::vec2 Measure(const std::string& text, const TextStyle& style) = 0;
};

}  // namespace engine
