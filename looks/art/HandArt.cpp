/*
 * Paints a pointing glove from overlapping shapes and returns it as one picture. Shapes are given
 * in design pixels and multiplied by UiArt::PAINT_SCALE as they are built. Finger, palm, knuckles
 * and thumb are joined before painting, so no outline runs between them, and the paint then goes
 * on from back to front.
 */
#include "looks/art/HandArt.h"

#include <cmath>

#include "looks/art/UiArt.h"

namespace engine {

Raster HandArt::Hand() {
  const float k = UiArt::PAINT_SCALE;
  Raster canvas(static_cast<int>(std::lround(SIZE.x * k)), static_cast<int>(std::lround(SIZE.y * k)));
  // Design pixels to painted pixels.
  auto at = [k](float x, float y) { return glm::vec2(x * k, y * k); };
  // The other parts take their x from this one (0.36 of 120 is 43.2), so a new FINGERTIP.x moves
  // the whole hand sideways. The height does not follow: the finger's top is a plain 5, which has
  // to stay near FINGERTIP.y, 0.03 of 160 = 4.8.
  const float tipX = FINGERTIP.x * SIZE.x;
  const float fingerW = 24;

  const Shape finger = Shape::Box({(tipX - fingerW / 2) * k, 5 * k, fingerW * k, 88 * k}, fingerW / 2 * k);
  const Shape palm = Shape::Box({(tipX - 16) * k, 70 * k, 74 * k, 66 * k}, 24 * k);
  // The three curled fingers, a knuckle each along the top of the fist.
  const Shape knuckles = Shape::Disc(at(tipX + 24, 78), 13 * k)
                             .Union(Shape::Disc(at(tipX + 42, 82), 12.5f * k))
                             .Union(Shape::Disc(at(tipX + 56, 90), 11.5f * k));
  const Shape thumb = Shape::RotatedBox(at(tipX - 12, 104), {20 * k, 42 * k}, -0.55f, 10 * k);
  const Shape glove = finger.Union(palm).Union(knuckles).Union(thumb);
  const Rect cuffRect{(tipX - 12) * k, 130 * k, 70 * k, 24 * k};
  const Shape cuff = Shape::Box(cuffRect, 8 * k);

  const Color outline = Color::Rgb(0x2A1A40);
  const Color white = Color::Rgb(0xFFFFFF);
  const Color shade = Color::Rgb(0xC9D2E6);
  // Goes down first, 4 wider than glove and cuff; the later fills leave that margin showing as the
  // outline.
  canvas.Fill(glove.Union(cuff).Grow(4 * k), outline);
  canvas.Fill(glove, Paint::Linear(at(tipX - 20, 0), at(tipX + 60, 0), Gradient{{0, white}, {0.55f, white}, {1, shade}}));
  // Creases between the curled fingers and along the thumb, and the nail's shine.
  for (const auto& [a, b] : {std::pair{at(tipX + 14, 84), at(tipX + 16, 98)}, std::pair{at(tipX + 33, 88), at(tipX + 34, 100)},
                             std::pair{at(tipX + 50, 96), at(tipX + 50, 106)}})
    canvas.Fill(Shape::Line(a, b, 2.5f * k), outline.WithAlpha(0.7f));
  canvas.Fill(Shape::Line(at(tipX - 4, 100), at(tipX + 4, 118), 2.5f * k), outline.WithAlpha(0.5f));
  canvas.Fill(Shape::Box({(tipX - 7) * k, 12 * k, 6 * k, 26 * k}, 3 * k), Color::White().WithAlpha(0.9f));
  // Cutting away a copy moved 5 to the left leaves a strip of shade down the finger's right side.
  canvas.Fill(finger.Subtract(finger.Translated({-5 * k, 0})), shade.WithAlpha(0.8f), BlendOp::Atop);

  const Color blue = Color::Rgb(0x2E8CF0);
  canvas.Fill(cuff, Paint::Linear(cuffRect.Min(), {cuffRect.x, cuffRect.y + cuffRect.height},
                                  Gradient{{0, Color::Lerp(blue, white, 0.35f)}, {0.6f, blue}, {1, Color::Rgb(0x1A5AB0)}}));
  canvas.Fill(Shape::Box({cuffRect.x + 6 * k, cuffRect.y + 4 * k, cuffRect.width - 12 * k, 5 * k}, 2.5f * k),
              Color::White().WithAlpha(0.45f));
  canvas.AddShadow({0, 4 * k}, 6 * k, Color::Black().WithAlpha(0.4f));
  return canvas;
}

}  // namespace engine
