/*
 * Paints a round marker as light stacked from a wide glow to a small white heart, coloured by
 * whether the path number is even.
 */
#include "looks/art/TraceArt.h"

namespace engine {

Raster TraceArt::Marker(int path) {
  const Color glow = path % 2 == 0 ? Color::Rgb(0x5CD6FF) : Color::Rgb(0xFFC23C);
  const Color core = path % 2 == 0 ? Color::Rgb(0xE8FBFF) : Color::Rgb(0xFFF6D8);
  Raster canvas(PIXELS, PIXELS);
  const glm::vec2 c = canvas.Center();
  const float r = PIXELS / 2.0f;
  // The alpha falls to 0 at r, 54 pixels, so the glow shows no rim.
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c, r, Gradient{{0, glow.WithAlpha(0.9f)}, {0.35f, glow.WithAlpha(0.55f)},
                                                              {1, glow.WithAlpha(0)}}));
  canvas.Fill(Shape::Star(c, r * 0.85f, r * 0.12f, 4), glow.WithAlpha(0.7f), BlendOp::Add);
  canvas.Fill(Shape::Disc(c, r * 0.28f), core);
  canvas.Fill(Shape::Disc(c, r * 0.16f), Color::White());
  return canvas;
}

}  // namespace engine
