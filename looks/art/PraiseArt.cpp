/*
 * Paints three kinds of picture: a word on a ribbon, a single gold figure and a glowing spark. A
 * banner is built from back to front, with the burst first, then the ribbon's tails and band, then
 * the lettering, since later fills cover earlier ones. Banner and Glyph share Letters, so outline,
 * rim and gloss look alike in both and scale with the stroke width they pass in. Nothing is cached
 * here, so each call paints anew. Coordinates are pixels with y growing downward.
 */
#include "looks/art/PraiseArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Lettering.h"

namespace engine {
namespace {

const Color PRAISE_INK = Color::Rgb(0x2A1650);  // the lettering's outline, a deep plum

struct SchemeColors {
  Color ribbon, ribbonDark, burst;
  Gradient face;  // top to bottom (left to right for the rainbow)
  bool across = false;
};

// The braces fill SchemeColors in the order of its fields, so reordering the fields would silently
// swap colours. Only Rainbow gives the last value; the other schemes keep `across` false.
SchemeColors Colors(PraiseScheme scheme) {
  switch (scheme) {
    case PraiseScheme::Teal:
      return {Color::Rgb(0x17A89A), Color::Rgb(0x0D6B62), Color::Rgb(0xC8FFF2),
              Gradient{{0, Color::Rgb(0xFFFFFF)}, {0.5f, Color::Rgb(0xB8FFEE)}, {1, Color::Rgb(0x3BD6B8)}}};
    case PraiseScheme::Indigo:
      return {Color::Rgb(0x4656D8), Color::Rgb(0x27308F), Color::Rgb(0xD8DEFF),
              Gradient{{0, Color::Rgb(0xFFFFFF)}, {0.5f, Color::Rgb(0xD2D8FF)}, {1, Color::Rgb(0x8C9BFF)}}};
    case PraiseScheme::Green:
      return {Color::Rgb(0x2FB24C), Color::Rgb(0x1B7030), Color::Rgb(0xFFF2A8),
              Gradient{{0, Color::Rgb(0xFFF9C4)}, {0.45f, Color::Rgb(0xFFC21A)}, {1, Color::Rgb(0xFF7A00)}}};
    case PraiseScheme::Orange:
      return {Color::Rgb(0xE8452C), Color::Rgb(0x96231A), Color::Rgb(0xFFE07A),
              Gradient{{0, Color::Rgb(0xFFFBE0)}, {0.45f, Color::Rgb(0xFFD23A)}, {1, Color::Rgb(0xFF8C1A)}}};
    case PraiseScheme::Blue:
      return {Color::Rgb(0x2D7FE0), Color::Rgb(0x17479A), Color::Rgb(0xBFF4FF),
              Gradient{{0, Color::Rgb(0xFFFFFF)}, {0.45f, Color::Rgb(0x7FE6FF)}, {1, Color::Rgb(0x1E9BE6)}}};
    case PraiseScheme::Purple:
      return {Color::Rgb(0x8E3FD6), Color::Rgb(0x55208A), Color::Rgb(0xFFD6F6),
              Gradient{{0, Color::Rgb(0xFFFFFF)}, {0.4f, Color::Rgb(0xFFE066)}, {1, Color::Rgb(0xFFA21F)}}};
    case PraiseScheme::Rainbow:
      return {Color::Rgb(0xE0308A), Color::Rgb(0x8C1552), Color::Rgb(0xFFF0A0),
              Gradient{{0, Color::Rgb(0xFF5A5A)}, {0.22f, Color::Rgb(0xFFB22E)}, {0.42f, Color::Rgb(0xFFF04A)},
                       {0.6f, Color::Rgb(0x6BE86B)}, {0.8f, Color::Rgb(0x4FD2FF)}, {1, Color::Rgb(0xB77CFF)}},
              true};
  }
  // Reached only by a value outside the enum. The call goes one level deep, because Green returns
  // from inside the switch.
  return Colors(PraiseScheme::Green);
}

Color Dimmed(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Bold lettering: a soft drop shadow, a thick dark outline, a thin light rim, the face
// and a gloss over its upper half. `box` is where the face's gradient runs.
void Letters(Raster& canvas, const Shape& text, float stroke, const Rect& box, const Gradient& face, bool across) {
  // Each offset is a share of the stroke, so the look holds at any size. At a stroke of 25 pixels
  // the outline grows 15.5 pixels past the letter, the white rim 5, and the shadow drops 10.5. The
  // widest shapes go down first, or they would hide the rest.
  const Shape outline = text.Grow(stroke * 0.62f);
  canvas.Fill(outline.Translated({0, stroke * 0.42f}), PRAISE_INK.WithAlpha(0.55f), BlendOp::Over, 1, stroke * 0.5f);
  canvas.Fill(outline, PRAISE_INK);
  canvas.Fill(text.Grow(stroke * 0.2f), Color::Rgb(0xFFFFFF, 0.9f));
  const glm::vec2 from(box.x, box.y);
  const glm::vec2 to = across ? glm::vec2(box.x + box.width, box.y) : glm::vec2(box.x, box.y + box.height);
  canvas.Fill(text, Paint::Linear(from, to, face));
  // The clip starts one stroke above the box and adds that stroke to its height, so the gloss ends
  // 46% of the way down the box.
  const Shape upper = text.Intersect(Shape::Box({box.x - stroke, box.y - stroke, box.width + 2 * stroke, box.height * 0.46f + stroke}));
  canvas.Fill(upper, Color::Rgb(0xFFFFFF, 0.38f));
}

void Burst(Raster& canvas, glm::vec2 c, float radius, const Color& color) {
  canvas.Fill(Shape::Disc(c, radius * 0.95f), Paint::Radial(c, radius * 0.95f, Gradient{{0, color.WithAlpha(0.9f)}, {1, color.WithAlpha(0)}}));
  const Shape star = Shape::Star(c, radius, radius * 0.52f, 16, PI / 16);
  canvas.Fill(star, Paint::Radial(c, radius, Gradient{{0, color.WithAlpha(0.95f)}, {0.6f, color.WithAlpha(0.55f)}, {1, color.WithAlpha(0)}}));
  // A few sparkles round the burst.
  const glm::vec2 sparks[] = {{-0.9f, -0.55f}, {0.95f, -0.4f}, {-0.7f, 0.75f}, {0.8f, 0.7f}};
  for (const glm::vec2& s : sparks) {
    const glm::vec2 at = c + s * glm::vec2(radius * 1.9f, radius * 0.9f);
    canvas.Fill(Shape::Star(at, radius * 0.16f, radius * 0.04f, 4), Color::Rgb(0xFFFFFF, 0.95f));
  }
}

// A ribbon across `band` with folded, notched tails behind its ends.
void Ribbon(Raster& canvas, const Rect& band, const SchemeColors& colors) {
  const float h = band.height, top = band.y, bottom = band.y + band.height;
  const float tail = h * 0.9f, drop = h * 0.28f;
  for (int side = -1; side <= 1; side += 2) {
    const float edge = side < 0 ? band.x : band.x + band.width;
    // `side` is -1 on the left and 1 on the right, so one formula serves both ends. With a left
    // edge at 128 and a height of 104, `inner` is 148.8, tucked under the band, and `outer` is
    // 34.4.
    const float inner = edge - side * h * 0.2f, outer = edge + side * tail;
    // The tail, lower than the band and cut in a V at its end.
    canvas.Fill(Shape::Polygon({{inner, top + drop}, {outer, top + drop}, {outer - side * h * 0.32f, (top + bottom) / 2 + drop},
                                {outer, bottom + drop}, {inner, bottom + drop}}),
                Paint::Linear({0, top + drop}, {0, bottom + drop}, Gradient(colors.ribbon, colors.ribbonDark)));
    // The fold where the tail goes behind the band.
    canvas.Fill(Shape::Polygon({{edge, bottom}, {edge - side * h * 0.2f, bottom + drop}, {edge - side * h * 0.2f, bottom}}),
                Dimmed(colors.ribbonDark, 0.6f));
  }
  canvas.Fill(Shape::Box(band, h * 0.12f).Grow(5), PRAISE_INK.WithAlpha(0.85f));
  canvas.Fill(Shape::Box(band, h * 0.12f),
              Paint::Linear({0, top}, {0, bottom},
                            Gradient{{0, Color::Lerp(colors.ribbon, Color::White(), 0.35f)}, {0.5f, colors.ribbon}, {1, colors.ribbonDark}}));
  canvas.Fill(Shape::Box({band.x + h * 0.12f, top + h * 0.1f, band.width - h * 0.24f, h * 0.12f}, h * 0.06f),
              Color::Rgb(0xFFFFFF, 0.3f));
}

}  // namespace

Raster PraiseArt::Banner(std::string_view text, PraiseScheme scheme) {
  const SchemeColors colors = Colors(scheme);
  Raster canvas(static_cast<int>(BANNER_PIXELS.x), static_cast<int>(BANNER_PIXELS.y));
  const glm::vec2 c = canvas.Center();
  Burst(canvas, c, BANNER_PIXELS.y * 0.5f, colors.burst);
  const Rect band = Rect::FromCenter(c + glm::vec2(0, BANNER_PIXELS.y * 0.06f), {BANNER_PIXELS.x * 0.68f, BANNER_PIXELS.y * 0.4f});
  Ribbon(canvas, band, colors);
  // The lettering overhangs the ribbon; long words are set smaller to fit.
  const float room = BANNER_PIXELS.x * 0.86f;
  // Dividing the room by the width at height 1 gives the largest height that fits, and the extra
  // 0.5 leaves space for the outline. A word 10 times as wide as tall gets 688 / 10.5, about 65.5
  // pixels; below roughly 6.1 times, the 104 pixel cap decides. This relies on width growing in
  // step with height.
  const float height = std::min(BANNER_PIXELS.y * 0.4f, room / (Lettering::Width(text, 1) + 0.5f));
  const float stroke = height * 0.24f;
  const glm::vec2 at = c - glm::vec2(0, BANNER_PIXELS.y * 0.04f);
  const Rect box = Rect::FromCenter(at, {Lettering::Width(text, height) + stroke, height + stroke});
  Letters(canvas, Lettering::Text(text, at, height, stroke), stroke, box, colors.face, colors.across);
  return canvas;
}

float PraiseArt::Padding() { return GLYPH_HEIGHT * 0.36f; }

Raster PraiseArt::Glyph(char c) {
  const std::string text(1, c == 's' ? 'S' : c);
  // A small 's' for seconds sits on the line, two thirds as tall.
  const float height = c == 's' ? GLYPH_HEIGHT * 0.66f : GLYPH_HEIGHT;
  // Taken from the full height even for the 's', so its lines are as heavy as those of the digits
  // beside it.
  const float stroke = GLYPH_HEIGHT * 0.24f;
  const float width = Lettering::Width(text, height);
  Raster canvas(static_cast<int>(std::ceil(width + 2 * Padding())), static_cast<int>(std::ceil(GLYPH_HEIGHT + 2 * Padding())));
  // Puts the foot of the letter on the same line for both heights: a digit is centred at 96.3 and
  // an 's' at 115.4, and both end at 152.3.
  const glm::vec2 at(canvas.Center().x, Padding() + GLYPH_HEIGHT - height / 2);
  // The gradient box keeps the full height for an 's' too, so the small letter takes the colours
  // its neighbours have at the same level.
  const Rect box = Rect::FromCenter({canvas.Center().x, Padding() + GLYPH_HEIGHT / 2}, {width + stroke, GLYPH_HEIGHT + stroke});
  const Gradient gold{{0, Color::Rgb(0xFFFBD0)}, {0.45f, Color::Rgb(0xFFD02E)}, {1, Color::Rgb(0xFF8A12)}};
  Letters(canvas, Lettering::Text(text, at, height, stroke), stroke, box, gold, false);
  return canvas;
}

Raster PraiseArt::Spark() {
  Raster canvas(static_cast<int>(SPARK_PIXELS), static_cast<int>(SPARK_PIXELS));
  const glm::vec2 c = canvas.Center();
  const float r = SPARK_PIXELS / 2;
  // Alpha reaches 0 at a radius of 70, just where the canvas ends, so the glow shows no square
  // edge.
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c, r, Gradient{{0, Color::Rgb(0xFFF3B0, 0.95f)}, {0.4f, Color::Rgb(0xFFC83A, 0.45f)}, {1, Color::Rgb(0xFF9A1A, 0)}}));
  canvas.Fill(Shape::Star(c, r * 0.95f, r * 0.2f, 4), Paint::Radial(c, r * 0.95f, Gradient(Color::Rgb(0xFFFFFF), Color::Rgb(0xFFC02A))));
  canvas.Fill(Shape::Star(c, r * 0.5f, r * 0.14f, 4, PI / 4), Color::Rgb(0xFFFFFF, 0.85f));
  canvas.Fill(Shape::Disc(c, r * 0.16f), Color::White());
  return canvas;
}

}  // namespace engine
