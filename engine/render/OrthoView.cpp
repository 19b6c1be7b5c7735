/*
 * Converts between world units and output pixels for a camera view. The other methods take their
 * scale from PixelsPerUnit, so they agree with one another, and a scale of zero marks a view that
 * shows nothing.
 */
#include "engine/render/OrthoView.h"

namespace engine {

float OrthoView::PixelsPerUnit(glm::ivec2 output) const {
  // Written as `!(halfHeight > 0)`, the test also turns away NaN. With the default 3.2 and an
  // output 1280 pixels high, the scale is 1280 / 6.4 = 200.
  if (output.x <= 0 || output.y <= 0 || !(halfHeight > 0)) return 0;
  return static_cast<float>(output.y) / (2 * halfHeight);
}

glm::vec2 OrthoView::WorldToScreen(const glm::vec2& world, glm::ivec2 output) const {
  const float ppu = PixelsPerUnit(output);
  return {output.x / 2.0f + (world.x - center.x) * ppu, output.y / 2.0f - (world.y - center.y) * ppu};
}

glm::vec2 OrthoView::ScreenToWorld(const glm::vec2& screen, glm::ivec2 output) const {
  const float ppu = PixelsPerUnit(output);
  if (ppu <= 0) return center;
  return {center.x + (screen.x - output.x / 2.0f) / ppu, center.y - (screen.y - output.y / 2.0f) / ppu};
}

glm::mat3 OrthoView::WorldToPixel(glm::ivec2 output) const {
  const float ppu = PixelsPerUnit(output);
  glm::mat3 m(1.0f);
  m[0][0] = ppu;
  m[1][1] = -ppu;
  // WorldToScreen multiplied out: the last column gathers the terms that do not depend on the
  // point.
  m[2][0] = output.x / 2.0f - center.x * ppu;
  m[2][1] = output.y / 2.0f + center.y * ppu;
  return m;
}

Rect OrthoView::VisibleWorld(glm::ivec2 output) const {
  const float ppu = PixelsPerUnit(output);
  if (ppu <= 0) return {center.x, center.y, 0, 0};
  const glm::vec2 size(output.x / ppu, output.y / ppu);
  return Rect::FromCenter(center, size);
}

}  // namespace engine
