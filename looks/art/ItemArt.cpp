/*
 * Paints the tokens as cut octagonal gems carrying a sign, along with a soft white halo. A token's
 * gem colour is the source of its other tones, which are mixed from it towards black or white.
 * Token builds the picture from the bottom up: dark edge, bevel facets, flat table, sign, then
 * highlights and the shadow. The sign comes back as a single shape, so the same outline serves for
 * its drop, its dark edge and its white face.
 */
#include "looks/art/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"
#include "looks/art/Palette.h"

namespace engine {
namespace {

constexpr int SIDES = 8;
// Lit from the top left, as the balls are (canvas y points down).
const glm::vec2 LIGHT = glm::vec2(-0.6f, -0.8f);

// Token and GlowColor both start from this colour, so changing one here changes the gem and its
// glow together. A value outside the enum gives white.
Color GemColor(TokenKind kind) {
  switch (kind) {
    case TokenKind::Arrow: return Color::Rgb(0x2FB844);
    case TokenKind::Bomb: return Color::Rgb(0x4A4E60);
    case TokenKind::Color: return Color::Rgb(0xE23C9C);
    case TokenKind::Laser: return Color::Rgb(0xD42440);
    case TokenKind::MultiColor: return Color::Rgb(0xA898E8);
    case TokenKind::Pause: return Color::Rgb(0x2C7CF2);
    case TokenKind::Backward: return Color::Rgb(0x8A40E2);
    case TokenKind::RainBomb: return Color::Rgb(0xF8620E);
    case TokenKind::Coin: return Color::Rgb(0xF4C81A);
    case TokenKind::Time: return Color::Rgb(0x14C4EE);
  }
  return Color::White();
}

std::vector<glm::vec2> Octagon(glm::vec2 c, float radius) {
  std::vector<glm::vec2> points;
  // The half step of PI / SIDES puts flat sides, not corners, at the top, bottom, left and right.
  // Rim and table are built with the same angles, so equal indices line up across the bevel.
  for (int i = 0; i < SIDES; ++i) points.push_back(c + Polar(PI / SIDES + 2 * PI * static_cast<float>(i) / SIDES, radius));
  return points;
}

// Turns sign units into canvas pixels; y points down, so negative values are above the centre.
glm::vec2 V(glm::vec2 c, float s, float x, float y) { return c + glm::vec2(x, y) * s; }

// The kind's sign, in units of `s` (the table's inner radius) round `c`.
Shape Sign(TokenKind kind, glm::vec2 c, float s) {
  switch (kind) {
    case TokenKind::Arrow:
      return Shape::Polygon({V(c, s, 0, -0.8f), V(c, s, 0.66f, -0.06f), V(c, s, 0.25f, -0.06f), V(c, s, 0.25f, 0.74f),
                             V(c, s, -0.25f, 0.74f), V(c, s, -0.25f, -0.06f), V(c, s, -0.66f, -0.06f)});
    case TokenKind::Bomb:
      return Shape::Disc(V(c, s, -0.1f, 0.16f), s * 0.52f)
          .Union(Shape::RotatedBox(V(c, s, 0.24f, -0.28f), {s * 0.32f, s * 0.26f}, PI / 4, s * 0.04f))
          .Union(Shape::Polyline({V(c, s, 0.3f, -0.36f), V(c, s, 0.42f, -0.6f), V(c, s, 0.62f, -0.66f)}, s * 0.1f))
          .Union(Shape::Star(V(c, s, 0.66f, -0.68f), s * 0.22f, s * 0.08f, 6));
    case TokenKind::Color: {
      // Two arrows chasing each other round a circle.
      const float r = s * 0.5f, w = s * 0.2f;
      // The arcs leave two gaps of 0.3 PI, about 0.47 s long on this radius, which hold the
      // arrowheads of length 0.32 s.
      Shape sign = Shape::Arc(c, r, w, PI * 0.15f, PI * 0.85f).Union(Shape::Arc(c, r, w, PI * 1.15f, PI * 1.85f));
      for (float a : {PI * 0.85f, PI * 1.85f}) {
        const glm::vec2 tip = c + Polar(a, r);
        // `along` is the direction of growing angle, clockwise on the screen, so both heads point
        // the same way round.
        const glm::vec2 along = Polar(a + PI / 2, 1), out = Polar(a, 1);
        sign = sign.Union(Shape::Polygon({tip + along * (s * 0.32f), tip + out * (s * 0.3f), tip - out * (s * 0.3f)}));
      }
      return sign;
    }
    case TokenKind::Laser: {
      Shape sign = Shape::Ring(c, s * 0.46f, s * 0.14f).Union(Shape::Disc(c, s * 0.13f));
      for (int i = 0; i < 4; ++i) {
        const float a = PI / 2 * static_cast<float>(i);
        sign = sign.Union(Shape::Line(c + Polar(a, s * 0.26f), c + Polar(a, s * 0.8f), s * 0.13f));
      }
      return sign;
    }
    case TokenKind::MultiColor: return Shape::Disc(c, s * 0.72f);  // the flower is painted over it
    case TokenKind::Pause:
      return Shape::Box(Rect::FromCenter(V(c, s, 0, -0.68f), {s * 1.1f, s * 0.18f}), s * 0.06f)
          .Union(Shape::Box(Rect::FromCenter(V(c, s, 0, 0.68f), {s * 1.1f, s * 0.18f}), s * 0.06f))
          .Union(Shape::Polygon({V(c, s, -0.42f, -0.6f), V(c, s, 0.42f, -0.6f), V(c, s, 0.07f, 0), V(c, s, 0.42f, 0.6f),
                                 V(c, s, -0.42f, 0.6f), V(c, s, -0.07f, 0)}));
    case TokenKind::Backward:
      // After growing, the left triangle's edge and the right one's tip overlap, so the pair fills
      // as one sign.
      return Shape::Polygon({V(c, s, -0.8f, 0), V(c, s, -0.04f, -0.54f), V(c, s, -0.04f, 0.54f)})
          .Grow(s * 0.04f)
          .Union(Shape::Polygon({V(c, s, -0.02f, 0), V(c, s, 0.74f, -0.54f), V(c, s, 0.74f, 0.54f)}).Grow(s * 0.04f));
    case TokenKind::RainBomb: {
      Shape sign = Shape::Disc(V(c, s, -0.32f, -0.3f), s * 0.3f)
                       .Union(Shape::Disc(V(c, s, 0.08f, -0.44f), s * 0.36f))
                       .Union(Shape::Disc(V(c, s, 0.42f, -0.26f), s * 0.28f))
                       .Union(Shape::Box(Rect::FromCenter(V(c, s, 0.04f, -0.14f), {s * 1.2f, s * 0.3f}), s * 0.14f));
      // The drops hang below the cloud; their tails lean to the upper right, as if the rain fell
      // towards the left.
      for (const glm::vec2 drop : {glm::vec2(-0.4f, 0.38f), glm::vec2(0.04f, 0.56f), glm::vec2(0.46f, 0.36f)}) {
        const glm::vec2 d = c + drop * s;
        sign = sign.Union(Shape::Disc(d, s * 0.14f)).Union(Shape::Polygon({d + glm::vec2(-s * 0.13f, -s * 0.04f),
                                                                           d + glm::vec2(s * 0.1f, -s * 0.34f),
                                                                           d + glm::vec2(s * 0.13f, -s * 0.02f)}));
      }
      return sign;
    }
    case TokenKind::Coin: {
      Shape sign;
      // Stacked from the bottom up, at 0.42, 0.10 and -0.22.
      for (int i = 0; i < 3; ++i) {
        const glm::vec2 at = V(c, s, 0, 0.42f - 0.32f * static_cast<float>(i));
        const Shape coin = Shape::Ellipse(at, {s * 0.62f, s * 0.24f}).Union(Shape::Box(Rect::FromCenter(at + glm::vec2(0, s * 0.08f), {s * 1.24f, s * 0.16f})));
        // A grown copy of the new coin is cut from the stack before the coin is added. The sign is
        // filled in one colour, so this gap is what keeps the coins apart. The first coin has
        // nothing below it to cut.
        sign = sign.IsEmpty() ? coin : sign.Subtract(coin.Grow(s * 0.08f).Translated({0, -s * 0.02f})).Union(coin);
      }
      return sign;
    }
    case TokenKind::Time: {
      const glm::vec2 dial = V(c, s, 0, 0.1f);
      return Shape::Ring(dial, s * 0.52f, s * 0.15f)
          .Union(Shape::Box(Rect::FromCenter(V(c, s, 0, -0.6f), {s * 0.28f, s * 0.22f}), s * 0.04f))
          .Union(Shape::Box(Rect::FromCenter(V(c, s, 0, -0.76f), {s * 0.5f, s * 0.14f}), s * 0.06f))
          .Union(Shape::Line(dial, V(c, s, 0, -0.22f), s * 0.12f))
          .Union(Shape::Line(dial, V(c, s, 0.24f, 0.2f), s * 0.12f));
    }
  }
  return {};
}

}  // namespace

// Returns a string literal, so the caller has nothing to free. A value outside the enum gives an
// empty string.
const char* ItemArt::Name(TokenKind kind) {
  switch (kind) {
    case TokenKind::Arrow: return "arrow";
    case TokenKind::Bomb: return "bomb";
    case TokenKind::Color: return "color";
    case TokenKind::Laser: return "laser";
    case TokenKind::MultiColor: return "multicolor";
    case TokenKind::Pause: return "pause";
    case TokenKind::Backward: return "backward";
    case TokenKind::RainBomb: return "rainbomb";
    case TokenKind::Coin: return "coin";
    case TokenKind::Time: return "time";
  }
  return "";
}

Color ItemArt::GlowColor(TokenKind kind) { return Color::Lerp(GemColor(kind), Color::White(), 0.35f); }

Raster ItemArt::Token(TokenKind kind) {
  Raster canvas(TOKEN_PIXELS, TOKEN_PIXELS);
  const glm::vec2 c = canvas.Center();
  // Half the token's width, turned from world units into painted pixels.
  const float flats = TOKEN_WIDTH / 2 / ArtScale::BallUnitsPerPixel();
  // The width is measured between flat sides, but Octagon wants the distance to a corner, which is
  // longer by 1 / cos(PI / 8): flats of 100 need a radius of about 108.
  const float outer = flats / std::cos(PI / SIDES);
  const float inner = outer * 0.7f;
  const Color gem = GemColor(kind);
  const Color dark = Color::Lerp(gem, Color::Black(), 0.55f);
  const Color light = Color::Lerp(gem, Color::White(), 0.55f);
  const std::vector<glm::vec2> rim = Octagon(c, outer), table = Octagon(c, inner);

  canvas.Fill(Shape::Polygon(rim).Grow(3), Color::Lerp(gem, Color::Black(), 0.75f));
  // The bevel: each facet shaded by how it faces the light.
  for (int i = 0; i < SIDES; ++i) {
    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % SIDES);
    // The middle of the facet's outer edge, seen from the centre, gives the direction the facet
    // faces.
    const glm::vec2 normal = glm::normalize((rim[a] + rim[b]) * 0.5f - c);
    // LIGHT has length 1, so the dot product stays within -1 and 1 and `facing` within 0 and 1.
    // The top facet gets 0.9 and the right one 0.2; squaring makes them 0.81 and 0.04, which
    // deepens the shaded side.
    const float facing = 0.5f + 0.5f * (normal.x * LIGHT.x + normal.y * LIGHT.y);
    // The small growth makes neighbouring facets overlap, so the dark base does not show through
    // as thin seams.
    canvas.Fill(Shape::Polygon({rim[a], rim[b], table[b], table[a]}).Grow(0.6f), Color::Lerp(dark, light, facing * facing));
  }
  // The table: a soft dome of the gem's colour.
  canvas.Fill(Shape::Polygon(table), Paint::Radial(c + glm::vec2(-inner * 0.35f, -inner * 0.4f), inner * 1.7f,
                                                    Gradient{{0, Color::Lerp(gem, Color::White(), 0.35f)}, {0.55f, gem}, {1, dark}}));
  canvas.Fill(Shape::Polygon(table).Subtract(Shape::Polygon(table).Grow(-2.5f)), Color::Lerp(gem, Color::White(), 0.7f).WithAlpha(0.7f));

  // The sign, white with a dark edge and a little drop below it.
  const float s = inner * 0.86f;
  // The order of the next three fills matters: the blurred drop, then the dark edge, then the
  // white face on top.
  const Shape sign = Sign(kind, c, s);
  canvas.Fill(sign.Grow(4).Translated({0, 3}), Color::Lerp(gem, Color::Black(), 0.7f).WithAlpha(0.55f), BlendOp::Over, 1, 2);
  canvas.Fill(sign.Grow(2.5f), Color::Lerp(gem, Color::Black(), 0.6f));
  canvas.Fill(sign, Paint::Linear(c - glm::vec2(0, s), c + glm::vec2(0, s), Gradient(Color::White(), Color::Rgb(0xE4E8F4))));
  if (kind == TokenKind::MultiColor) {
    for (int i = 0; i < Palette::BALL_COLORS; ++i) {
      // The petals reach 0.42 + 0.2 = 0.62 s from the centre, inside the 0.72 s disc that Sign
      // gives this kind, so a white border remains. Dividing by BALL_COLORS keeps them evenly
      // spread, with the first at the top.
      const glm::vec2 at = c + Polar(-PI / 2 + 2 * PI * static_cast<float>(i) / Palette::BALL_COLORS, s * 0.42f);
      canvas.Fill(Shape::Disc(at, s * 0.2f), Palette::Ball(i).base);
    }
    canvas.Fill(Shape::Disc(c, s * 0.16f), Color::Rgb(0xFFE27A));
  }

  // A sheen over the upper table and a glint on the upper left facet.
  canvas.Fill(Shape::Polygon(table).Intersect(Shape::Ellipse(c + glm::vec2(0, -inner * 0.55f), {inner * 0.95f, inner * 0.5f})),
              Color::White().WithAlpha(0.16f));
  // The star sits about 0.74 of `outer` from the centre, on the bevel, which runs from 0.65 to
  // 0.92 in that direction. A different table size would shift the bevel under it.
  canvas.Fill(Shape::Star(c + glm::vec2(-outer * 0.52f, -outer * 0.52f), outer * 0.2f, outer * 0.04f, 4), Color::White().WithAlpha(0.9f));
  canvas.AddShadow({0, 4}, 7, Color::Black().WithAlpha(0.45f));
  return canvas;
}

// Takes no kind and paints in white alone, so one picture can serve for the whole set.
Raster ItemArt::Glow() {
  Raster canvas(GLOW_PIXELS, GLOW_PIXELS);
  const glm::vec2 c = canvas.Center();
  // The halo reaches zero alpha exactly at the canvas's edge, so no square border shows.
  const float r = static_cast<float>(GLOW_PIXELS) / 2;
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c, r, Gradient{{0, Color::White().WithAlpha(0.9f)}, {0.45f, Color::White().WithAlpha(0.45f)},
                                                                {1, Color::White().WithAlpha(0)}}));
  // Eight soft rays turn the halo into a sparkle.
  for (int i = 0; i < 8; ++i) {
    // The extra PI / 8 turns the rays away from the horizontal, vertical and diagonal directions.
    // Their tips stop at 0.98 r, just inside the canvas.
    const float a = PI / 4 * static_cast<float>(i) + PI / 8;
    canvas.Fill(Shape::Polygon({c + Polar(a - 0.1f, r * 0.3f), c + Polar(a, r * 0.98f), c + Polar(a + 0.1f, r * 0.3f)}),
                Paint::Radial(c, r, Gradient(Color::White().WithAlpha(0.5f), Color::White().WithAlpha(0))), BlendOp::Over, 1, 3);
  }
  return canvas;
}

}  // namespace engine
