/*
 * Paints projectiles, a laser beam, animated flashes and hits, and the frame and fill of a bar.
 * Sizes are mostly world units turned into pixels, while ink outlines are fixed in pixels.
 * Projectile gets its canvas from Size and paints one case per kind from back to front, often an
 * inked shape grown by a few pixels under the same shape in colour. The animated effects hand a
 * painting function to ShotFrames, which calls it once per frame with a time from 0 to 1. No state
 * is kept between calls.
 */
#include "looks/art/ShotArt.h"

#include <cmath>
#include <functional>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"

namespace engine {
namespace {

constexpr float SHOT_PPU = ShotArt::PIXELS_PER_UNIT;
const Color SHOT_INK = Color::Rgb(0x1E1426);

// Rounding to the nearest pixel, rather than cutting, keeps a product such as 89.9999 from losing
// a pixel.
Raster ShotCanvas(glm::vec2 size) {
  return Raster(static_cast<int>(std::lround(size.x * SHOT_PPU)), static_cast<int>(std::lround(size.y * SHOT_PPU)));
}

// A point `units` (world, y up) from the canvas centre.
glm::vec2 ShotAt(const Raster& canvas, float x, float y) { return canvas.Center() + glm::vec2(x, -y) * SHOT_PPU; }

// `radius` is in pixels. The colour fades to nothing at that radius, so a glow that stays within
// the canvas shows no edge.
void ShotGlow(Raster& canvas, glm::vec2 c, float radius, const Color& color, float alpha = 1) {
  canvas.Fill(Shape::Disc(c, radius), Paint::Radial(c, radius, Gradient{{0, color.WithAlpha(alpha)}, {0.4f, color.WithAlpha(0.55f * alpha)}, {1, color.WithAlpha(0)}}));
}

// A glowing orb: halo, rim and a hot core.
void Orb(Raster& canvas, float r, const Color& outer, const Color& inner) {
  // `r` is in world units here. The halo reaches 1.5 times as far, so on a canvas half a unit wide
  // `r` can be at most about 0.166 before the halo is cut; Thunder uses 0.16, for a halo of 0.24.
  const glm::vec2 c = canvas.Center();
  ShotGlow(canvas, c, r * SHOT_PPU * 1.5f, outer, 0.8f);
  canvas.Fill(Shape::Disc(c, r * SHOT_PPU), Paint::Radial(c, r * SHOT_PPU, Gradient{{0, Color::White()}, {0.45f, inner}, {1, outer}}));
}

// A bolt along y: a capsule of colour with a white core and a soft glow.
void Bolt(Raster& canvas, const Color& color) {
  const glm::vec2 c = canvas.Center();
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  // Corner radii are half the box widths, which rounds the ends fully. All measures are shares of
  // the canvas, so a bolt follows Size without edits here.
  canvas.Fill(Shape::Box(Rect::FromCenter(c, {w * 0.9f, h * 0.96f}), w * 0.45f), color.WithAlpha(0.35f), BlendOp::Over, 1, w * 0.2f);
  canvas.Fill(Shape::Box(Rect::FromCenter(c, {w * 0.5f, h * 0.86f}), w * 0.25f), color);
  // The core sits lower than the colour round it: it spans 22% to 88% of the height against 7% to
  // 93%, leaving more colour at the top.
  canvas.Fill(Shape::Box(Rect::FromCenter(c + glm::vec2(0, h * 0.05f), {w * 0.2f, h * 0.66f}), w * 0.1f), Color::White());
}

std::vector<Raster> ShotFrames(float size, int count, const std::function<void(Raster&, glm::vec2, float)>& paint) {
  std::vector<Raster> frames;
  for (int f = 0; f < count; ++f) {
    Raster canvas = ShotCanvas(glm::vec2(size));
    // The last frame gets exactly 1: five frames would get 0, 0.25, 0.5, 0.75 and 1. `count` must
    // not be 1, because that would divide 0 by 0.
    paint(canvas, canvas.Center(), static_cast<float>(f) / static_cast<float>(count - 1));
    frames.push_back(std::move(canvas));
  }
  return frames;
}

// Rays from the centre, `count` of them, reaching `reach` pixels.
void Rays(Raster& canvas, glm::vec2 c, int count, float inner, float reach, float width, const Color& color, float turn) {
  for (int k = 0; k < count; ++k) {
    const float a = turn + 2 * PI * static_cast<float>(k) / static_cast<float>(count);
    canvas.Fill(Shape::Line(c + Polar(a, inner), c + Polar(a, reach), width), color);
  }
}

}  // namespace

// Several of these strings differ from the enumerator's own name, as Blocker gives Ball1 and
// Sparkle gives BallSprite, so one cannot be derived from the other.
const char* ShotArt::Name(ShotKind kind) {
  switch (kind) {
    case ShotKind::Orb: return "Ball";
    case ShotKind::Blocker: return "Ball1";
    case ShotKind::Laser: return "BallLaser";
    case ShotKind::Laser1: return "BallLaser1";
    case ShotKind::Sparkle: return "BallSprite";
    case ShotKind::Thunder: return "thunder";
    case ShotKind::Fire: return "fire";
    case ShotKind::Ice: return "ice";
    case ShotKind::Kunai: return "kunai";
    case ShotKind::Skull: return "skull";
    case ShotKind::Bomb: return "bomb";
  }
  return "";
}

// World size of the canvas Projectile paints on. Apart from the two bolts, the shapes there use
// fixed distances from the centre, so a smaller size here cuts them off instead of shrinking them:
// the ice tip at 0.34 has only 0.36 to the edge.
glm::vec2 ShotArt::Size(ShotKind kind) {
  switch (kind) {
    case ShotKind::Laser:
    case ShotKind::Laser1: return {0.3f, 0.9f};
    case ShotKind::Fire: return {0.5f, 0.8f};
    case ShotKind::Ice: return {0.36f, 0.72f};
    case ShotKind::Kunai: return {0.24f, 0.72f};
    case ShotKind::Bomb: return {0.56f, 0.64f};
    default: return glm::vec2(0.5f);
  }
}

Raster ShotArt::Projectile(ShotKind kind) {
  Raster canvas = ShotCanvas(Size(kind));
  const glm::vec2 c = canvas.Center();
  switch (kind) {
    case ShotKind::Orb:
      // A violet spiked energy ball.
      ShotGlow(canvas, c, 0.25f * SHOT_PPU, Color::Rgb(0xB04AFF), 0.7f);
      // The same star grown by 3 pixels goes under the coloured one, leaving an even dark rim. In
      // reverse order the ink would cover the colour.
      canvas.Fill(Shape::Star(c, 0.2f * SHOT_PPU, 0.11f * SHOT_PPU, 8).Grow(3), SHOT_INK);
      canvas.Fill(Shape::Star(c, 0.2f * SHOT_PPU, 0.11f * SHOT_PPU, 8), Color::Rgb(0x8A2AD8));
      canvas.Fill(Shape::Disc(c, 0.1f * SHOT_PPU), Paint::Radial(c, 0.1f * SHOT_PPU, Gradient(Color::White(), Color::Rgb(0xE0A0FF))));
      break;
    case ShotKind::Blocker:
      // A red orb in a dark ring: the shot that jams the cannon.
      Orb(canvas, 0.15f, Color::Rgb(0xD8202A), Color::Rgb(0xFF8A5A));
      canvas.Fill(Shape::Ring(c, 0.19f * SHOT_PPU, 0.035f * SHOT_PPU), SHOT_INK);
      for (int k = 0; k < 4; ++k)
        canvas.Fill(Shape::Disc(c + Polar(PI / 4 + PI / 2 * static_cast<float>(k), 0.19f * SHOT_PPU), 0.035f * SHOT_PPU), Color::Rgb(0xFFD040));
      break;
    case ShotKind::Laser: Bolt(canvas, Color::Rgb(0xFF2A3A)); break;
    case ShotKind::Laser1: Bolt(canvas, Color::Rgb(0x2AD8FF)); break;
    case ShotKind::Sparkle:
      ShotGlow(canvas, c, 0.25f * SHOT_PPU, Color::Rgb(0xFF7AD8), 0.7f);
      canvas.Fill(Shape::Star(c, 0.22f * SHOT_PPU, 0.06f * SHOT_PPU, 4).Grow(2), SHOT_INK);
      canvas.Fill(Shape::Star(c, 0.22f * SHOT_PPU, 0.06f * SHOT_PPU, 4), Paint::Radial(c, 0.22f * SHOT_PPU, Gradient(Color::White(), Color::Rgb(0xFF5AC0))));
      break;
    case ShotKind::Thunder: {
      Orb(canvas, 0.16f, Color::Rgb(0x3A5AE0), Color::Rgb(0x9AD0FF));
      // The points walk round the outline: down the left side to the lower tip, then up the right.
      // Each side steps sideways near the middle, which makes the zigzag; another order would make
      // the edges cross.
      const std::vector<glm::vec2> bolt{ShotAt(canvas, 0.03f, 0.15f), ShotAt(canvas, -0.08f, -0.01f), ShotAt(canvas, 0, -0.01f),
                                        ShotAt(canvas, -0.04f, -0.15f), ShotAt(canvas, 0.08f, 0.03f), ShotAt(canvas, 0.0f, 0.03f)};
      canvas.Fill(Shape::Polygon(bolt).Grow(2.5f), SHOT_INK);
      canvas.Fill(Shape::Polygon(bolt), Color::Rgb(0xFFE83A));
      break;
    }
    case ShotKind::Fire: {
      // A fireball falling, its flames trailing up behind it.
      const glm::vec2 ball = ShotAt(canvas, 0, -0.18f);
      const std::vector<glm::vec2> tail{ShotAt(canvas, -0.2f, -0.16f), ShotAt(canvas, -0.14f, 0.12f), ShotAt(canvas, -0.06f, 0.02f),
                                        ShotAt(canvas, 0, 0.36f),     ShotAt(canvas, 0.07f, 0.04f),  ShotAt(canvas, 0.15f, 0.16f),
                                        ShotAt(canvas, 0.2f, -0.16f)};
      // The gradient runs from the highest flame tip to the ball, so the tail is faint at the top
      // and deepest low down. The ball is painted next and covers the middle of the tail's base.
      canvas.Fill(Shape::Polygon(tail), Paint::Linear(ShotAt(canvas, 0, 0.36f), ball, Gradient{{0, Color::Rgb(0xFFD03A, 0.2f)}, {0.5f, Color::Rgb(0xFF8A1A)}, {1, Color::Rgb(0xE8301A)}}),
                  BlendOp::Over, 1, 4);
      canvas.Fill(Shape::Disc(ball, 0.2f * SHOT_PPU), Paint::Radial(ball, 0.2f * SHOT_PPU, Gradient{{0, Color::White()}, {0.35f, Color::Rgb(0xFFE05A)}, {1, Color::Rgb(0xE8401A)}}));
      break;
    }
    case ShotKind::Ice: {
      const std::vector<glm::vec2> shard{ShotAt(canvas, 0, -0.34f), ShotAt(canvas, -0.15f, 0.04f), ShotAt(canvas, -0.07f, 0.34f),
                                         ShotAt(canvas, 0.07f, 0.34f), ShotAt(canvas, 0.15f, 0.04f)};
      canvas.Fill(Shape::Polygon(shard).Grow(3), Color::Rgb(0x1A4A8A));
      canvas.Fill(Shape::Polygon(shard), Paint::Linear(ShotAt(canvas, -0.15f, 0), ShotAt(canvas, 0.15f, 0), Gradient{{0, Color::Rgb(0xE8FAFF)}, {0.5f, Color::Rgb(0x9ADCFA)}, {1, Color::Rgb(0x4AA0E0)}}));
      canvas.Fill(Shape::Line(ShotAt(canvas, 0, -0.3f), ShotAt(canvas, 0, 0.3f), 3), Color::White().WithAlpha(0.8f));
      break;
    }
    case ShotKind::Kunai: {
      const std::vector<glm::vec2> blade{ShotAt(canvas, 0, -0.35f), ShotAt(canvas, -0.1f, -0.04f), ShotAt(canvas, 0, 0.02f), ShotAt(canvas, 0.1f, -0.04f)};
      canvas.Fill(Shape::Polygon(blade).Grow(3), SHOT_INK);
      canvas.Fill(Shape::Polygon(blade), Paint::Linear(ShotAt(canvas, -0.1f, 0), ShotAt(canvas, 0.1f, 0), Gradient{{0, Color::Rgb(0x8A94A8)}, {0.5f, Color::White()}, {1, Color::Rgb(0x5A6478)}}));
      canvas.Fill(Shape::Box(Rect::FromCenter(ShotAt(canvas, 0, 0.13f), {0.05f * SHOT_PPU, 0.2f * SHOT_PPU}), 3).Grow(2), SHOT_INK);
      canvas.Fill(Shape::Box(Rect::FromCenter(ShotAt(canvas, 0, 0.13f), {0.05f * SHOT_PPU, 0.2f * SHOT_PPU}), 3), Color::Rgb(0xC02A2A));
      canvas.Fill(Shape::Ring(ShotAt(canvas, 0, 0.28f), 0.04f * SHOT_PPU, 0.02f * SHOT_PPU), SHOT_INK);
      break;
    }
    case ShotKind::Skull: {
      const glm::vec2 head = ShotAt(canvas, 0, 0.03f);
      // Cranium and jaw are joined into one shape before growing, so the ink runs round both and
      // no line crosses between them. They overlap, as the disc reaches down to -0.14 and the jaw
      // starts at -0.07.
      const Shape skull = Shape::Disc(head, 0.17f * SHOT_PPU).Union(Shape::Box(Rect::FromCenter(ShotAt(canvas, 0, -0.13f), {0.18f * SHOT_PPU, 0.12f * SHOT_PPU}), 8));
      ShotGlow(canvas, c, 0.25f * SHOT_PPU, Color::Rgb(0x7AFF5A), 0.6f);
      canvas.Fill(skull.Grow(3), SHOT_INK);
      canvas.Fill(skull, Paint::Radial(ShotAt(canvas, -0.05f, 0.1f), 0.25f * SHOT_PPU, Gradient(Color::White(), Color::Rgb(0xC8C0B0))));
      for (const float side : {-1.0f, 1.0f}) canvas.Fill(Shape::Ellipse(ShotAt(canvas, side * 0.07f, 0.02f), {0.05f * SHOT_PPU, 0.06f * SHOT_PPU}), SHOT_INK);
      canvas.Fill(Shape::Regular(ShotAt(canvas, 0, -0.06f), 0.025f * SHOT_PPU, 3, PI), SHOT_INK);
      for (const float x : {-0.05f, 0.0f, 0.05f}) canvas.Fill(Shape::Line(ShotAt(canvas, x, -0.12f), ShotAt(canvas, x, -0.18f), 3), SHOT_INK);
      break;
    }
    case ShotKind::Bomb: {
      // The parts stack upward: the body ends at 0.16, the collar covers 0.14 to 0.2, and the fuse
      // starts at 0.2 and ends beside the spark. The spark's glow tops out at 0.32, exactly half
      // the bomb's height in Size.
      const glm::vec2 body = ShotAt(canvas, 0, -0.06f);
      canvas.Fill(Shape::Disc(body, 0.22f * SHOT_PPU).Grow(3), SHOT_INK);
      canvas.Fill(Shape::Disc(body, 0.22f * SHOT_PPU), Paint::Radial(ShotAt(canvas, -0.08f, 0.02f), 0.3f * SHOT_PPU, Gradient(Color::Rgb(0x6A6A7A), Color::Rgb(0x14141C))));
      canvas.Fill(Shape::Box(Rect::FromCenter(ShotAt(canvas, 0, 0.17f), {0.12f * SHOT_PPU, 0.06f * SHOT_PPU}), 3), Color::Rgb(0x8A8A9A));
      canvas.Fill(Shape::Polyline({ShotAt(canvas, 0, 0.2f), ShotAt(canvas, 0.05f, 0.25f), ShotAt(canvas, 0.1f, 0.24f)}, 4), Color::Rgb(0xC8A070));
      ShotGlow(canvas, ShotAt(canvas, 0.11f, 0.25f), 0.07f * SHOT_PPU, Color::Rgb(0xFFD03A));
      canvas.Fill(Shape::Star(ShotAt(canvas, 0.11f, 0.25f), 0.05f * SHOT_PPU, 0.015f * SHOT_PPU, 5), Color::White());
      break;
    }
  }
  return canvas;
}

Raster ShotArt::Beam() {
  Raster canvas = ShotCanvas({BEAM_WIDTH, BEAM_LENGTH});
  const float w = static_cast<float>(canvas.Width());
  const Paint across(Paint::Fn([w](glm::vec2 p) {
    // 0 on the centre line and 1 at either edge. Only x is used, so each row is the same and the
    // beam looks alike along its whole length.
    const float d = std::fabs(p.x - w / 2) / (w / 2);
    const Color red = Color::Rgb(0xFF2A3A);
    if (d < 0.18f) return Color::White();
    if (d < 0.45f) return Color::Lerp(Color::White(), red, (d - 0.18f) / 0.27f);
    // Fades from 0.7 to 0 over the outer 55%: at d = 0.725 the alpha is 0.35. The max holds it at
    // 0 should d pass 1.
    return red.WithAlpha(std::max(0.0f, 1 - (d - 0.45f) / 0.55f) * 0.7f);
  }));
  canvas.FillAll(across);
  return canvas;
}

std::vector<Raster> ShotArt::LaserFlash() {
  return ShotFrames(LaserFlashSize(), FLASH_FRAMES, [](Raster& canvas, glm::vec2 c, float t) {
    const float pulse = 0.75f + 0.25f * std::sin(t * 2 * PI);
    const float r = LaserFlashSize() / 2 * SHOT_PPU;
    ShotGlow(canvas, c, r * pulse, Color::Rgb(0xFF3A3A), 0.9f);
    // Over the run the rays turn by 45 degrees, the gap between two of the eight, and the
    // four-pointed star by 90, its own gap. With the pulse back at 0.75, the last frame matches
    // the first; another ray count needs another turn.
    Rays(canvas, c, 8, r * 0.2f, r * 0.85f * pulse, 6, Color::Rgb(0xFFB0A0).WithAlpha(0.8f), t * PI / 4);
    canvas.Fill(Shape::Star(c, r * 0.55f * pulse, r * 0.15f, 4, t * PI / 2), Color::White());
    canvas.Fill(Shape::Disc(c, r * 0.18f), Color::White());
  });
}

std::vector<Raster> ShotArt::BossHit() {
  return ShotFrames(BossHitSize(), BURST_FRAMES, [](Raster& canvas, glm::vec2 c, float t) {
    const float r = BossHitSize() / 2 * SHOT_PPU;
    const float fade = 1 - t;
    // Eases out, fast at first and slow at the end: at t = 0.5 the burst has already grown to 0.75
    // while the fade is at 0.5.
    const float grow = 1 - (1 - t) * (1 - t);
    ShotGlow(canvas, c, r * (0.4f + 0.5f * grow), Color::Rgb(0xFFE05A), fade);
    canvas.Fill(Shape::Ring(c, r * (0.25f + 0.65f * grow), r * 0.08f * fade + 1), Color::Rgb(0xFFF4C0).WithAlpha(fade), BlendOp::Over, 1, 2);
    // Past 0.6 the alpha would turn negative, so the star is left out from there on.
    if (t < 0.6f) canvas.Fill(Shape::Star(c, r * 0.6f * (1 - t / 0.6f) + 1, r * 0.15f, 5, t), Color::White().WithAlpha(1 - t / 0.6f));
    // Made afresh with the same seed for each frame, so a spark keeps its angle and reach while
    // `grow` carries it outward. Angle is drawn first, then reach; an extra draw in the loop would
    // rearrange the burst.
    ArtDice dice(16);
    for (int k = 0; k < 10; ++k) {
      const float a = 2 * PI * (static_cast<float>(k) + dice.Range(-0.3f, 0.3f)) / 10;
      const float reach = r * dice.Range(0.6f, 0.95f) * grow;
      canvas.Fill(Shape::Star(c + Polar(a, reach), r * 0.09f * fade + 0.5f, r * 0.03f, 4), Color::Rgb(0xFFD03A).WithAlpha(fade));
    }
  });
}

std::vector<Raster> ShotArt::CannonHit() {
  return ShotFrames(CannonHitSize(), BURST_FRAMES, [](Raster& canvas, glm::vec2 c, float t) {
    const float r = CannonHitSize() / 2 * SHOT_PPU;
    const float fade = 1 - t;
    const float grow = 1 - (1 - t) * (1 - t);
    ShotGlow(canvas, c, r * (0.5f + 0.4f * grow), Color::Rgb(0xE83AA0), fade);
    canvas.Fill(Shape::Disc(c, r * 0.3f * fade + 0.5f), Color::Rgb(0xFFE0F0).WithAlpha(fade));
    ArtDice dice(23);
    for (int k = 0; k < 8; ++k) {
      const float a = 2 * PI * (static_cast<float>(k) + dice.Range(-0.3f, 0.3f)) / 8;
      const glm::vec2 at = c + Polar(a, r * dice.Range(0.5f, 0.9f) * grow);
      canvas.Fill(Shape::RotatedBox(at, glm::vec2(r * 0.12f, r * 0.06f) * (0.4f + fade), a + t * 4), Color::Rgb(0x8A2AD8).WithAlpha(fade));
    }
    // Both ends move outward, the outer one faster: the rays span 0 to 0.4 of r at the start and
    // 0.3 to 0.9 at the end, so the centre opens up.
    Rays(canvas, c, 6, r * 0.3f * grow, r * (0.4f + 0.5f * grow), 5 * fade + 1, Color::White().WithAlpha(fade), 0.4f);
  });
}

Raster ShotArt::BarFrame() {
  Raster canvas = ShotCanvas({BAR_WIDTH, BAR_HEIGHT});
  const glm::vec2 c = canvas.Center();
  const float w = BAR_WIDTH * SHOT_PPU, h = BAR_HEIGHT * SHOT_PPU;
  // A dark rim and gold band, then the empty slot the fill covers.
  const Rect outer = Rect::FromCenter(c, {w - 4, h - 4});
  canvas.Fill(Shape::Box(outer, h / 2), SHOT_INK);
  canvas.Fill(Shape::Box(Rect::FromCenter(c, {w - 12, h - 12}), h / 2 - 4),
              Paint::Linear({0, c.y - h / 2}, {0, c.y + h / 2}, Gradient{{0, Color::Rgb(0xFFF0A0)}, {0.5f, Color::Rgb(0xE0A020)}, {1, Color::Rgb(0x8A5A10)}}));
  // Taken from the constants that size BarFill and centred on the frame, so the fill covers the
  // slot when both pictures share a centre.
  const glm::vec2 slot(BAR_FILL_WIDTH * SHOT_PPU, BAR_FILL_HEIGHT * SHOT_PPU);
  canvas.Fill(Shape::Box(Rect::FromCenter(c, slot + glm::vec2(6)), slot.y / 2 + 3), SHOT_INK);
  canvas.Fill(Shape::Box(Rect::FromCenter(c, slot), slot.y / 2), Color::Rgb(0x3A2A3A));
  return canvas;
}

Raster ShotArt::BarFill() {
  Raster canvas = ShotCanvas({BAR_FILL_WIDTH, BAR_FILL_HEIGHT});
  const glm::vec2 c = canvas.Center();
  // Read back from the canvas after rounding to whole pixels, so the bar meets the edges exactly.
  const glm::vec2 size = canvas.Size();
  const Shape bar = Shape::Box(Rect::FromCenter(c, size), size.y / 2);
  canvas.Fill(bar, Paint::Linear({0, 0}, {0, size.y}, Gradient{{0, Color::Rgb(0xFF9A8A)}, {0.45f, Color::Rgb(0xF0303A)}, {1, Color::Rgb(0x9A1020)}}));
  // A shine along the top so the bar reads as glass over red.
  canvas.Fill(Shape::Box(Rect::FromCenter(c - glm::vec2(0, size.y * 0.22f), {size.x - size.y, size.y * 0.18f}), size.y * 0.09f), Color::White().WithAlpha(0.55f));
  return canvas;
}

}  // namespace engine
