/*
 * Draws a label's text at its object's x and y and at the height given when it was made; the
 * object's scale and rotation play no part.
 */
#include "app/gallery/GalleryLabel.h"

#include "engine/core/GameObject.h"

namespace app {

engine::TextStyle GalleryLabel::DefaultStyle() {
  engine::TextStyle style;
  style.size = 30;
  style.color = engine::Color::White();
  style.outline = 2;
  style.outlineColor = engine::Color::Rgb(0x1A1030);
  return style;
}

void GalleryLabel::Draw(engine::Painter& painter) {
  if (!painter.Text() || text.empty()) return;
  const glm::vec3 p = Object().Position();
  painter.DrawText(text, {p.x, p.y}, height_, style_);
}

}  // namespace app
