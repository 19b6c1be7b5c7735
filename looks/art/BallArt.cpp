/*
 * Paints each layer of the ordinary balls on a fresh raster with a shared centre and paint radius,
 * so that bodies, gloss and symbols line up when drawn at one spot. Fills go from back to front,
 * and their order matters because later ones blend with, or are clipped by, what is already there.
 * The plain and black bodies lay down a shaded disc first and then the same markings. Nothing is
 * cached: each call paints again.
 */
#include "looks/art/BallArt.h"

#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"
#include "engine/raster/Glyphs.h"
#include "engine/raster/Noise.h"
#include "looks/art/BallPaint.h"

namespace engine {
namespace {
using ballpaint::R, ballpaint::PX;
}  // namespace

Raster BallArt::Canvas(float extent) {
  // Rounds to the nearest pixel instead of cutting off the fraction. An extent of 1.5 widens the
  // canvas by half, while the ball painted on it keeps its size.
  const int side = static_cast<int>(std::lround(ArtScale::BALL_PIXELS * extent));
  return Raster(side, side);
}

// The ball's disc must already be on the canvas: the Atop fills colour only painted pixels, which
// trims the band, 1.25 r to each side, at the ball's edge.
void BallArt::PaintMarkings(Raster& canvas, glm::vec2 c, float r, const Color& light, float opacity) {
  // A lens-shaped band across the middle, like the stripe of a pool ball seen a little
  // from above, and three spots placed unevenly so a half turn is visible too.
  const Shape band = Shape::Ellipse(c + glm::vec2(0, r * 0.05f), {r * 1.25f, r * 0.36f});
  canvas.Fill(band, light, BlendOp::Atop, 0.55f * opacity);
  const Shape core = Shape::Ellipse(c + glm::vec2(0, r * 0.05f), {r * 1.1f, r * 0.2f});
  // Lies over the band, so the strengths combine: at opacity 1 the middle is 1 - 0.45 * 0.65,
  // about 71 percent light, against 55 percent in the rest of the band.
  canvas.Fill(core, light, BlendOp::Atop, 0.35f * opacity, 3 * PX);
  canvas.Fill(Shape::Disc(c + glm::vec2(-0.2f, -0.62f) * r, r * 0.13f), light, BlendOp::Atop, 0.8f * opacity);
  canvas.Fill(Shape::Disc(c + glm::vec2(0.3f, -0.55f) * r, r * 0.08f), light, BlendOp::Atop, 0.7f * opacity);
  canvas.Fill(Shape::Disc(c + glm::vec2(0.1f, 0.66f) * r, r * 0.1f), light, BlendOp::Atop, 0.7f * opacity);
}

Raster BallArt::Body(int index) {
  const BallColor& color = Palette::Ball(index);
  Raster canvas = Canvas();
  const glm::vec2 c = canvas.Center();
  const float r = ArtScale::BALL_PAINT_RADIUS;
  // A slightly lighter middle keeps flat colours from looking like paper discs.
  canvas.Fill(Shape::Disc(c, r),
              Paint::Radial(c, r, Gradient{{0, Color::Lerp(color.base, color.light, 0.15f)}, {0.8f, color.base},
                                           {1, Color::Lerp(color.base, color.dark, 0.35f)}}));
  PaintMarkings(canvas, c, r, color.light, 1);
  return canvas;
}

Raster BallArt::Gloss() {
  Raster canvas = Canvas();
  const glm::vec2 c = canvas.Center();
  const float r = ArtScale::BALL_PAINT_RADIUS;
  const Shape ball = Shape::Disc(c, r);
  // The core shadow's gradient starts 0.57 r from the centre and is 1.9 r long. The ball's far
  // edge, 1.57 r away, is thus at 0.82 of it and gets an alpha of about 0.45, not the full 0.62.
  const Color shade = Color::Rgb(0x0A0A1E);
  // Core shadow: dark towards the bottom right, away from the light.
  canvas.Fill(ball, Paint::Radial(c + glm::vec2(-0.38f, -0.42f) * r, r * 1.9f,
                                  Gradient{{0, shade.WithAlpha(0)}, {0.45f, shade.WithAlpha(0.08f)},
                                           {1, shade.WithAlpha(0.62f)}}));
  // Rim: the edge turns away from the eye and darkens.
  canvas.Fill(ball, Paint::Radial(c, r, Gradient{{0.72f, shade.WithAlpha(0)}, {1, shade.WithAlpha(0.35f)}}));
  // Light bounced from the ground along the lower right edge.
  Raster bounce = Canvas();
  // Has its own canvas so that the blur softens this light alone and not the shading already
  // painted.
  bounce.Fill(Shape::Ring(c, r * 0.84f, r * 0.16f).Intersect(Shape::Disc(c + glm::vec2(0.55f, 0.6f) * r, r * 0.75f)),
              Color::White().WithAlpha(0.28f));
  bounce.Blur(6 * PX);
  canvas.Draw(bounce);
  // The soft window highlight and the sharp glint.
  Raster highlight = Canvas();
  // Painted level at the canvas centre, then turned by 36 degrees and moved as one picture, so the
  // ellipse and its flattened gradient stay aligned.
  highlight.Fill(Shape::Ellipse(c, {r * 0.5f, r * 0.3f}),
                 Paint::Radial(c, r * 0.5f, Gradient{{0, Color::White().WithAlpha(0.9f)},
                                                     {0.5f, Color::White().WithAlpha(0.55f)},
                                                     {1, Color::White().WithAlpha(0.0f)}},
                               {1, 0.6f}),
                 BlendOp::Over, 1, 2 * PX);
  canvas.DrawTransformed(highlight, c + glm::vec2(-0.3f, -0.45f) * r, 1, -PI / 5);
  canvas.Fill(Shape::Disc(c + glm::vec2(-0.42f, -0.44f) * r, r * 0.1f), Color::White().WithAlpha(0.95f));
  canvas.Fill(Shape::Disc(c + glm::vec2(-0.15f, -0.58f) * r, r * 0.04f), Color::White().WithAlpha(0.7f));
  // Cuts off what the blurred light spread past the ball's edge. The outline is painted afterwards
  // so that this step does not trim it.
  canvas.Fill(ball, Color::White(), BlendOp::Inside);
  // A thin dark outline separates touching balls of one colour.
  canvas.Fill(Shape::Ring(c, r - 0.6f * PX, 1.4f * PX), shade.WithAlpha(0.45f));
  return canvas;
}

Raster BallArt::Symbol(BallSymbol symbol) {
  Raster canvas = Canvas();
  const glm::vec2 c = canvas.Center();
  const float s = ArtScale::BALL_PAINT_RADIUS * 0.36f;
  Shape shape;
  switch (symbol) {
    case BallSymbol::Circle: shape = Shape::Ring(c, s * 0.8f, s * 0.42f); break;
    case BallSymbol::Triangle: shape = Shape::Regular(c + glm::vec2(0, s * 0.15f), s * 1.15f, 3).Grow(PX); break;
    case BallSymbol::Square: shape = Shape::Box(Rect::FromCenter(c, glm::vec2(s * 1.75f)), 2 * PX); break;
    case BallSymbol::Diamond: shape = Shape::Regular(c, s * 1.2f, 4); break;
    case BallSymbol::Star: shape = Shape::Star(c, s * 1.25f, s * 0.55f, 5); break;
    case BallSymbol::Cross:
      shape = Shape::Line(c - glm::vec2(s * 0.8f), c + glm::vec2(s * 0.8f), s * 0.5f)
                  .Union(Shape::Line(c + glm::vec2(-s * 0.8f, s * 0.8f), c + glm::vec2(s * 0.8f, -s * 0.8f), s * 0.5f));
      break;
  }
  // The larger dark copy goes down first and stays visible as a rim around the white symbol.
  canvas.Fill(shape.Grow(3 * PX), Color::Rgb(0x1A1A2A).WithAlpha(0.85f));
  canvas.Fill(shape, Color::White());
  return canvas;
}

Raster BallArt::BlackBody() {
  Raster canvas = Canvas();
  const glm::vec2 c = canvas.Center();
  const float r = ArtScale::BALL_PAINT_RADIUS;
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c, r, Gradient{{0, Color::Rgb(0x3A3A48)}, {1, Color::Rgb(0x121218)}}));
  PaintMarkings(canvas, c, r, Color::Rgb(0x6A6A86), 0.7f);
  return canvas;
}

Raster BallArt::HiddenBody() {
  Raster canvas = Canvas();
  const glm::vec2 c = canvas.Center();
  const float r = ArtScale::BALL_PAINT_RADIUS;
  const Noise noise(41);
  // Smoky swirls: noise bent around the centre, so turning the ball turns the smoke.
  canvas.Fill(Shape::Disc(c, r), Paint([=](glm::vec2 p) {
                const glm::vec2 d = (p - c) / r;
                // Twists the angle by the distance from the centre: nothing in the middle, 2.6
                // radians (about 149 degrees) at the edge.
                const float angle = std::atan2(d.y, d.x) + glm::length(d) * 2.6f;
                // Samples by cosine and sine instead of the angle itself, so no seam shows where
                // atan2 jumps from pi to -pi.
                const float n = noise.Fractal(glm::vec2(std::cos(angle), std::sin(angle)) * 1.8f + d * 1.4f, 3);
                return Color::Lerp(Color::Rgb(0x6E7384), Color::Rgb(0xB4B9C8), n);
              }));
  return canvas;
}

Raster BallArt::HiddenMark() {
  Raster canvas = Canvas();
  const glm::vec2 c = canvas.Center() + glm::vec2(0, 2 * PX);
  const float h = ArtScale::BALL_PAINT_RADIUS * 1.0f;
  const Shape mark = Glyphs::Make('?', c, h, h * 0.2f);
  canvas.Fill(mark.Grow(3.5f * PX), Color::Rgb(0x2A2440).WithAlpha(0.8f));
  canvas.Fill(mark, Paint::Linear(c - glm::vec2(0, h / 2), c + glm::vec2(0, h / 2),
                                  Gradient(Color::White(), Color::Rgb(0xD8D0FF))));
  return canvas;
}

Raster BallArt::Shadow() {
  // The extra width makes room for the ellipse, 1.05 radii to each side, and the blur that spreads
  // it further.
  Raster canvas(ArtScale::BALL_PIXELS * 3 / 2, ArtScale::BALL_PIXELS);
  const glm::vec2 c = canvas.Center();
  canvas.Fill(Shape::Ellipse(c, {ArtScale::BALL_PAINT_RADIUS * 1.05f, ArtScale::BALL_PAINT_RADIUS * 0.6f}),
              Color::Rgb(0x000010).WithAlpha(0.45f));
  canvas.Blur(14 * PX);
  return canvas;
}

}  // namespace engine
