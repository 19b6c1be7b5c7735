/*
 * Paints a round yellow crying face onto one square canvas, from the back layer to the front:
 * outline, face, features, tears and shine, then a shadow for the whole. Features are placed from
 * the face's centre in shares of its radius, with y downward, while line widths and the drops are
 * fixed in pixels, so a change of PIXELS alters their proportion to the face.
 */
#include "looks/art/CannonFaceArt.h"

#include <numbers>

#include "engine/raster/Paint.h"
#include "engine/raster/Shape.h"

namespace engine {

Raster CannonFaceArt::CryingFace() {
  constexpr float S = PIXELS;
  constexpr float PI = std::numbers::pi_v<float>;
  Raster canvas(PIXELS, PIXELS);
  const glm::vec2 c{S / 2, S / 2 + 4};
  const float r = S * 0.36f;
  const Color outline = Color::Rgb(0x5A3210);

  const Shape face = Shape::Disc(c, r);
  canvas.Fill(face.Grow(6), outline);
  canvas.Fill(face, Paint::Radial(c - glm::vec2(r * 0.3f, r * 0.35f), r * 1.4f,
                                  Gradient{{0, Color::Rgb(0xFFF3A0)}, {0.55f, Color::Rgb(0xFFD23C)}, {1, Color::Rgb(0xF0A020)}}));
  // Cheeks flushed from crying.
  for (float side : {-1.0f, 1.0f})
    canvas.Fill(Shape::Ellipse(c + glm::vec2(side * r * 0.55f, r * 0.18f), {r * 0.2f, r * 0.12f}),
                Color::Rgb(0xFF7A6A).WithAlpha(0.55f));
  // Eyes squeezed shut: arcs bowed upwards, with brows tilted in sorrow.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 eye = c + glm::vec2(side * r * 0.36f, -r * 0.12f);
    // With y downward, angles from 207 to 333 degrees cover the top of the circle, so the lid bows
    // upwards.
    canvas.Fill(Shape::Arc(eye + glm::vec2(0, r * 0.12f), r * 0.17f, 7, PI * 1.15f, PI * 1.85f), outline);
    // The inner end is 0.1 of the radius higher than the outer one, which makes the brow sad;
    // swapping the two heights would make it angry.
    const glm::vec2 inner = eye + glm::vec2(-side * r * 0.12f, -r * 0.34f);
    const glm::vec2 outer = eye + glm::vec2(side * r * 0.2f, -r * 0.24f);
    canvas.Fill(Shape::Line(inner, outer, 7), outline);
  }
  // The frown, wobbling.
  const glm::vec2 mouth = c + glm::vec2(0, r * 0.5f);
  canvas.Fill(Shape::Polyline({mouth + glm::vec2(-r * 0.32f, r * 0.1f), mouth + glm::vec2(-r * 0.16f, -r * 0.06f),
                               mouth + glm::vec2(0, -r * 0.1f), mouth + glm::vec2(r * 0.16f, -r * 0.06f),
                               mouth + glm::vec2(r * 0.32f, r * 0.1f)},
                              8),
              outline);
  // Tears running from the eyes' outer corners down past the chin, a drop at each end.
  const Color tear = Color::Rgb(0x4FB8FF);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 from = c + glm::vec2(side * r * 0.5f, -r * 0.02f);
    const glm::vec2 to = c + glm::vec2(side * r * 0.72f, r * 0.95f);
    // Stream and drop are joined first, so the dark rim runs round both with no line between them.
    const Shape stream = Shape::Line(from, to, 14).Union(Shape::Disc(to + glm::vec2(0, 8), 13));
    canvas.Fill(stream.Grow(3), Color::Rgb(0x1F5F9A));
    canvas.Fill(stream, Paint::Linear(from, to, Gradient{{0, Color::Lerp(tear, Color::White(), 0.4f)}, {1, tear}}));
    canvas.Fill(Shape::Disc(to + glm::vec2(-side * 4, 3), 4), Color::White().WithAlpha(0.8f));
  }
  // Shine on the forehead.
  canvas.Fill(Shape::Ellipse(c + glm::vec2(-r * 0.35f, -r * 0.6f), {r * 0.22f, r * 0.1f}), Color::White().WithAlpha(0.45f));
  canvas.AddShadow({0, 5}, 6, Color::Black().WithAlpha(0.35f));
  return canvas;
}

}  // namespace engine
