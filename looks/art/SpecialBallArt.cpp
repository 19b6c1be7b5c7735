/*
 * Paints the pictures of the special balls, one function per ball, with a separate one for the
 * time bomb's digit. Each function takes a canvas from BallArt, fills layers from back to front
 * and returns the result, so the order of the fills decides what stays visible. BlendOp::Atop
 * keeps a layer within what is already painted, which trims bands, cracks and lines at the ball's
 * edge. Balls with flames, rays, a halo or a fuse ask for a larger canvas. The functions share no
 * mutable state and can be called in any order; random details come from dice with fixed seeds.
 */
#include "looks/art/SpecialBallArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Glyphs.h"
#include "engine/raster/Noise.h"
#include "looks/art/BallArt.h"
#include "looks/art/BallPaint.h"
#include "looks/art/Palette.h"

namespace engine {
namespace {

using ballpaint::R, ballpaint::PX;

// A soft light halo around the ball.
void Halo(Raster& canvas, glm::vec2 c, float inner, float outer, const Color& color) {
  // The colour stays flat out to `inner` and then fades to nothing at `outer`. With 0.9 R and 1.2
  // R the fade starts at stop 0.75. `inner` has to stay below `outer` to keep the stops in order.
  canvas.Fill(Shape::Disc(c, outer), Paint::Radial(c, outer, Gradient{{0, color}, {inner / outer, color},
                                                                     {1, color.WithAlpha(0)}}));
}

// A jagged electric spark from `a` to `b`.
std::vector<glm::vec2> Zigzag(glm::vec2 a, glm::vec2 b, int steps, float amplitude, ArtDice& dice) {
  std::vector<glm::vec2> points{a};
  const glm::vec2 d = b - a;
  // The normal gives the direction of the sideways jitter. The lower bound on the length avoids a
  // division by zero when `a` and `b` coincide.
  const glm::vec2 n = glm::vec2(-d.y, d.x) / std::max(glm::length(d), 1e-3f);
  // Only the inner points are jittered, so the spark still starts and ends exactly where asked.
  // Six steps give seven points and use five dice rolls, so changing `steps` also shifts whatever
  // is rolled afterwards.
  for (int i = 1; i < steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    points.push_back(a + d * t + n * dice.Range(-amplitude, amplitude));
  }
  points.push_back(b);
  return points;
}

// The corners are in units of `s` around `c` and run once round the outline, so their order
// matters. The bolt reaches from -1 to 1 in height and about half of that to either side.
Shape LightningBolt(glm::vec2 c, float s) {
  return Shape::Polygon({c + glm::vec2(0.18f, -1.0f) * s, c + glm::vec2(-0.5f, 0.12f) * s, c + glm::vec2(-0.04f, 0.12f) * s,
                         c + glm::vec2(-0.22f, 1.0f) * s, c + glm::vec2(0.52f, -0.2f) * s, c + glm::vec2(0.06f, -0.2f) * s,
                         c + glm::vec2(0.36f, -1.0f) * s});
}

// A flame tongue rising from `base` along `up`, `length` long, its tip bent sideways by `bend`.
Shape Tongue(glm::vec2 base, glm::vec2 up, float width, float length, float bend) {
  // A quarter turn of `up`. Both vectors need unit length, or `width` and `length` would be scaled
  // by it.
  const glm::vec2 side(-up.y, up.x);
  std::vector<glm::vec2> points;
  const int steps = 14;
  // Up one edge to the tip. The half-width shrinks linearly to zero, while the bend grows with t
  // squared, so the root stays put and the tip shifts by `bend * length`.
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float w = width * (1 - t);
    points.push_back(base + up * (length * t) + side * (w + bend * t * t * length));
  }
  // Back down the other edge, in reverse, so that the points form one closed outline that does not
  // cross itself at the tip.
  for (int i = steps; i >= 0; --i) {
    const float t = static_cast<float>(i) / steps;
    const float w = width * (1 - t);
    points.push_back(base + up * (length * t) + side * (-w + bend * t * t * length));
  }
  return Shape::Polygon(std::move(points));
}

}  // namespace

Raster SpecialBallArt::MultiColor() {
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  // Six colour wedges twisted into a swirl; the twist makes the turning visible.
  canvas.Fill(Shape::Disc(c, R), Paint([c](glm::vec2 p) {
                const glm::vec2 d = p - c;
                const float dist = glm::length(d) / R;
                // The angle becomes a position counted in wedges. The added twist grows from 0 at
                // the centre to 2.2 radians at the rim, which bends the straight wedge borders
                // into spirals.
                float t = (std::atan2(d.y, d.x) + dist * 2.2f) / (2 * PI) * Palette::BALL_COLORS;
                // atan2 also returns negative angles, so t is wrapped into the range of the
                // wedges. With six of them, -1.5 becomes 4.5: wedge 4, halfway through.
                t -= std::floor(t / Palette::BALL_COLORS) * Palette::BALL_COLORS;
                // The remainder catches a t that rounding has lifted to exactly BALL_COLORS, which
                // then counts as wedge 0.
                const int i = static_cast<int>(t) % Palette::BALL_COLORS;
                const float f = t - std::floor(t);
                // Soft seams between the wedges.
                const float blend = std::clamp((f - 0.85f) / 0.15f, 0.0f, 1.0f);
                // Only the last 15% of a wedge mixes with the next one: f = 0.5 gives the pure
                // colour, f = 0.925 an even mix.
                return Color::Lerp(Palette::Ball(i).base, Palette::Ball(i + 1).base, blend);
              }));
  // A white hub covers the point where the wedges meet. It is solid to 0.18 R and fades out at 0.3
  // R.
  canvas.Fill(Shape::Disc(c, R * 0.3f), Paint::Radial(c, R * 0.3f, Gradient{{0, Color::White()}, {0.6f, Color::White()},
                                                                             {1, Color::White().WithAlpha(0)}}),
              BlendOp::Atop);
  canvas.Fill(Shape::Star(c, R * 0.26f, R * 0.11f, 6), Color::Rgb(0xFFF3B0), BlendOp::Atop);
  return canvas;
}

Raster SpecialBallArt::Bomb() {
  Raster canvas = BallArt::Canvas(BOMB_EXTENT);
  const glm::vec2 c = canvas.Center();
  // The gradient's centre sits up and to the left, so the ball looks lit from there and is darkest
  // at the lower right.
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c + glm::vec2(-0.3f, -0.3f) * R, R * 1.4f,
                                                Gradient{{0, Color::Rgb(0x4A5068)}, {1, Color::Rgb(0x0E1018)}}));
  // A riveted band across the middle.
  canvas.Fill(Shape::Box(Rect::FromCenter(c + glm::vec2(0, R * 0.1f), {R * 2.2f, R * 0.28f})), Color::Rgb(0x6B728C),
              BlendOp::Atop, 0.8f);
  // Five rivets from -0.72 R to 0.72 R, at the same 0.1 R drop as the band's centre line. Move
  // them together with the band.
  for (int i = -2; i <= 2; ++i)
    canvas.Fill(Shape::Disc(c + glm::vec2(i * 0.36f, 0.1f) * R, R * 0.05f), Color::Rgb(0xC9CEDC), BlendOp::Atop);
  // Brass cap and the fuse.
  const glm::vec2 cap = c + glm::vec2(0.28f, -0.9f) * R;
  // Painted without Atop, because the cap has to stick out over the ball's rim.
  canvas.Fill(Shape::RotatedBox(cap, {R * 0.5f, R * 0.3f}, 0.35f, 4 * PX),
              Paint::Linear(cap - glm::vec2(R * 0.25f, 0), cap + glm::vec2(R * 0.25f, 0),
                            Gradient{{0, Color::Rgb(0x8A5A14)}, {0.4f, Color::Rgb(0xF2C14E)}, {1, Color::Rgb(0x8A5A14)}}));
  std::vector<glm::vec2> fuse;
  // The fuse starts 0.1 R above the cap's centre and ends at (0.5, -0.3) R from it. The sine term
  // vanishes at both ends and lifts the middle, which at t = 0.5 is at -0.36 R, so the fuse arches
  // and then droops to the spark.
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12;
    fuse.push_back(cap + glm::vec2(t * 0.5f, -0.1f - t * 0.45f + 0.25f * t * t) * R +
                   glm::vec2(0, std::sin(t * PI) * -0.1f * R));
  }
  canvas.Fill(Shape::Polyline(fuse, R * 0.13f), Color::Rgb(0x6B4A2A));
  // A thinner, lighter strand shifted up and left gives the fuse a lit edge.
  canvas.Fill(Shape::Polyline(fuse, R * 0.05f).Translated({-PX, -PX}), Color::Rgb(0xB08A5A), BlendOp::Over, 0.8f);
  // The spark is tied to the fuse's last point, so it follows when the curve changes. It lies
  // about 1.4 R from the ball's centre, which is why this ball needs the larger canvas.
  const glm::vec2 spark = fuse.back();
  Halo(canvas, spark, R * 0.1f, R * 0.42f, Color::Rgb(0xFFB02E).WithAlpha(0.85f));
  canvas.Fill(Shape::Star(spark, R * 0.34f, R * 0.1f, 8, 0.2f), Color::Rgb(0xFFE066));
  canvas.Fill(Shape::Star(spark, R * 0.18f, R * 0.06f, 4), Color::White());
  return canvas;
}

Raster SpecialBallArt::Fire() {
  Raster canvas = BallArt::Canvas(FIRE_EXTENT);
  // The ball sits a little below the canvas centre, leaving more room for the tall flames on top.
  const glm::vec2 c = canvas.Center() + glm::vec2(0, R * 0.15f);
  Halo(canvas, c, R * 0.8f, R * 1.4f, Color::Rgb(0xFF6A00).WithAlpha(0.45f));
  // Tongues all round, longest at the top, leaning as if the ball were moving.
  Raster flames(canvas.Width(), canvas.Height());
  // Every tongue rolls twice, first for its length and then for its bend. Adding a roll or
  // changing the order reshapes the tongues that follow.
  ArtDice dice(7);
  for (int i = 0; i < 11; ++i) {
    // Tongue 5 points straight up, and the others fan out in steps of 0.34 radians to 1.7 on
    // either side, just below the horizontal.
    const float a = -PI / 2 + (static_cast<float>(i) - 5) * 0.34f;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    const float up = std::max(0.0f, -dir.y);
    // Before the dice, a tongue is 0.7 R long at the top and 0.3 R at the sides. `up` is held at
    // zero for directions that point downwards.
    const float length = R * (0.3f + 0.4f * up * up) * dice.Range(0.8f, 1.15f);
    // The root lies inside the ball's 0.96 R disc, which is painted later and hides it. The extra
    // 0.15 R of length below makes up for most of the hidden part.
    const glm::vec2 base = c + dir * R * 0.78f;
    // Pulls the tongue upwards: one at the side rises at about 42 degrees. The pull is shorter
    // than the unit vector `dir`, so the sum cannot be zero and normalize stays defined.
    const glm::vec2 rise = glm::normalize(dir + glm::vec2(0, -0.9f));
    flames.Fill(Tongue(base, rise, R * 0.22f, length + R * 0.15f, dice.Range(-0.25f, 0.25f)),
                Paint::Radial(c, R * 1.35f, Gradient{{0.6f, Color::Rgb(0xFFD23C)}, {0.85f, Color::Rgb(0xFF7A1A)},
                                                     {1, Color::Rgb(0xE0301A)}}));
  }
  // The flames have a raster of their own so that the blur softens only them. The ball is filled
  // afterwards and keeps a sharp edge.
  flames.Blur(2 * PX);
  canvas.Draw(flames);
  // The hottest point is 0.2 R below the centre, so the ember darkens towards its top.
  canvas.Fill(Shape::Disc(c, R * 0.96f),
              Paint::Radial(c + glm::vec2(0, R * 0.2f), R * 1.05f,
                            Gradient{{0, Color::Rgb(0xFFF4A8)}, {0.45f, Color::Rgb(0xFFB43A)}, {0.8f, Color::Rgb(0xF0561E)},
                                     {1, Color::Rgb(0xB82A14)}}));
  // Glowing cracks of the ember.
  const Noise noise(5);
  // High cell values darken the ember: v = 0.7 gives an alpha of 0.33, values up to 0.55 leave it
  // unchanged, and 0.6 is the ceiling. The paint holds `noise` by reference, so it must not
  // outlive this function.
  canvas.Fill(Shape::Disc(c, R * 0.96f), Paint([&noise, c](glm::vec2 p) {
                const float v = noise.Cellular((p - c) / (R * 0.32f));
                return Color::Rgb(0x8A1A08).WithAlpha(std::clamp((v - 0.55f) * 2.2f, 0.0f, 0.6f));
              }),
              BlendOp::Atop);
  return canvas;
}

Raster SpecialBallArt::Thunder() {
  Raster canvas = BallArt::Canvas(THUNDER_EXTENT);
  const glm::vec2 c = canvas.Center();
  Halo(canvas, c, R * 0.9f, R * 1.2f, Color::Rgb(0x7FD8FF).WithAlpha(0.5f));
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c + glm::vec2(0, -0.2f) * R, R * 1.2f,
                                                Gradient{{0, Color::Rgb(0x6A5CFF)}, {0.7f, Color::Rgb(0x2C2290)},
                                                         {1, Color::Rgb(0x160F4A)}}));
  // Crackling arcs inside the ball.
  ArtDice dice(3);
  // The arcs are collected on their own raster because they are used twice, blurred as a glow and
  // then sharp on top of it.
  Raster arcs(canvas.Width(), canvas.Height());
  for (int i = 0; i < 5; ++i) {
    const float a = dice.Range(0, 2 * PI);
    // An arc runs outwards from 0.25 R to 0.95 R, and its end may swing up to 0.6 radians away
    // from the starting angle.
    const glm::vec2 from = c + Polar(a, R * 0.25f), to = c + Polar(a + dice.Range(-0.6f, 0.6f), R * 0.95f);
    arcs.Fill(Shape::Polyline(Zigzag(from, to, 6, R * 0.08f, dice), 2.2f * PX), Color::Rgb(0x9AE8FF));
  }
  // Copied before blurring, so that `arcs` itself stays sharp.
  Raster glow = arcs;
  glow.Blur(6 * PX);
  canvas.Draw(glow, {0, 0}, BlendOp::Atop);
  canvas.Draw(arcs, {0, 0}, BlendOp::Atop, 0.9f);
  const Shape bolt = LightningBolt(c, R * 0.72f);
  Raster boltGlow(canvas.Width(), canvas.Height());
  // The glow is filled from a grown bolt, otherwise little of it would show from under the bolt.
  boltGlow.Fill(bolt.Grow(4 * PX), Color::Rgb(0xFFF27A));
  boltGlow.Blur(10 * PX);
  canvas.Draw(boltGlow, {0, 0}, BlendOp::Over, 0.9f);
  // A slightly larger dark bolt goes first; the part that the bright one leaves uncovered becomes
  // its outline.
  canvas.Fill(bolt.Grow(2.5f * PX), Color::Rgb(0x8A5A00));
  canvas.Fill(bolt, Paint::Linear(c - glm::vec2(0, R * 0.7f), c + glm::vec2(0, R * 0.7f),
                                  Gradient(Color::Rgb(0xFFFBD0), Color::Rgb(0xFFC21E))));
  return canvas;
}

Raster SpecialBallArt::Ultimate() {
  Raster canvas = BallArt::Canvas(ULTIMATE_EXTENT);
  const glm::vec2 c = canvas.Center();
  Halo(canvas, c, R * 0.9f, R * 1.5f, Color::Rgb(0xFFE27A).WithAlpha(0.75f));
  // Rays of light behind the ball.
  for (int i = 0; i < 12; ++i) {
    // Twelve rays, 30 degrees apart. Their roots at 0.9 R disappear under the ball, filled next,
    // and their tips at 1.45 R stay just inside the halo's 1.5 R.
    const float a = 2 * PI * static_cast<float>(i) / 12;
    canvas.Fill(Shape::Polygon({c + Polar(a - 0.09f, R * 0.9f), c + Polar(a, R * 1.45f), c + Polar(a + 0.09f, R * 0.9f)}),
                Color::Rgb(0xFFF3B8).WithAlpha(0.7f));
  }
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c + glm::vec2(-0.2f, -0.25f) * R, R * 1.3f,
                                                Gradient{{0, Color::Rgb(0xFFF6C0)}, {0.5f, Color::Rgb(0xFFC62E)},
                                                         {1, Color::Rgb(0xC0700A)}}));
  const Shape star = Shape::Star(c, R * 0.7f, R * 0.3f, 5);
  Raster glow(canvas.Width(), canvas.Height());
  glow.Fill(star.Grow(3 * PX), Color::White());
  glow.Blur(8 * PX);
  // The glow lies under the star's outline and body, so those two must be filled after it.
  canvas.Draw(glow, {0, 0}, BlendOp::Atop, 0.9f);
  canvas.Fill(star.Grow(2 * PX), Color::Rgb(0xB86A00));
  canvas.Fill(star, Paint::Radial(c, R * 0.7f, Gradient(Color::White(), Color::Rgb(0xFFF0A0))));
  return canvas;
}

Raster SpecialBallArt::ColorChange(int color) {
  // `color` goes to the palette as it is, so the caller has to pass an index that Palette::Ball
  // accepts.
  const BallColor& bc = Palette::Ball(color);
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c, R, Gradient{{0, bc.light}, {0.55f, bc.base}, {1, bc.dark}}));
  // A white disc with two arrows chasing each other round: "turns into this colour".
  canvas.Fill(Shape::Disc(c, R * 0.62f), Color::White().WithAlpha(0.92f));
  const float ring = R * 0.38f, width = R * 0.13f;
  for (int k = 0; k < 2; ++k) {
    // The two arrows are half a turn apart. An arc sweeps PI - 0.75 radians and its head reaches
    // 0.45 further, which leaves a gap of 0.3 before the other arrow's tail.
    const float start = PI * static_cast<float>(k) - PI / 2 + 0.35f;
    const float end = start + PI - 0.75f;
    canvas.Fill(Shape::Arc(c, ring, width, start, end), bc.base);
    const glm::vec2 tip = c + Polar(end + 0.45f, ring);
    // The head begins slightly before the arc's end, so the overlap hides the joint between them.
    const glm::vec2 back = c + Polar(end - 0.05f, ring);
    // The head's base extends 1.3 stroke widths to either side of the ring line, so it stands out
    // from the arc.
    const glm::vec2 out = glm::normalize(back - c) * width * 1.3f;
    canvas.Fill(Shape::Polygon({back + out, tip, back - out}), bc.base);
  }
  canvas.Fill(Shape::Disc(c, R * 0.12f), bc.dark);
  return canvas;
}

Raster SpecialBallArt::Laser() {
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  canvas.Fill(Shape::Disc(c, R), Paint::Linear(c - glm::vec2(R, R), c + glm::vec2(R, R),
                                                Gradient{{0, Color::Rgb(0xC8D0DC)}, {0.45f, Color::Rgb(0x6A7484)},
                                                         {1, Color::Rgb(0x232833)}}));
  // Crosshair grooves, then the glowing lens.
  const Color groove = Color::Rgb(0x1A1E26).WithAlpha(0.7f);
  canvas.Fill(Shape::Line(c - glm::vec2(R, 0), c + glm::vec2(R, 0), 3 * PX), groove, BlendOp::Atop);
  canvas.Fill(Shape::Line(c - glm::vec2(0, R), c + glm::vec2(0, R), 3 * PX), groove, BlendOp::Atop);
  // Covers the middle of the grooves, leaving them visible only between the lens mount and the
  // ball's rim.
  canvas.Fill(Shape::Disc(c, R * 0.56f), Color::Rgb(0x20242C));
  canvas.Fill(Shape::Ring(c, R * 0.56f, 3 * PX), Color::Rgb(0xD8DEE8));
  canvas.Fill(Shape::Disc(c, R * 0.48f), Paint::Radial(c, R * 0.48f, Gradient{{0, Color::White()}, {0.25f, Color::Rgb(0xFF8A8A)},
                                                                              {0.6f, Color::Rgb(0xFF1E3C)},
                                                                              {1, Color::Rgb(0x6A0010)}}));
  // The bright cross spans 0.4 R each way and so ends inside the lens, whose radius is 0.48 R.
  canvas.Fill(Shape::Line(c - glm::vec2(0, R * 0.4f), c + glm::vec2(0, R * 0.4f), 2.5f * PX), Color::White().WithAlpha(0.85f));
  canvas.Fill(Shape::Line(c - glm::vec2(R * 0.4f, 0), c + glm::vec2(R * 0.4f, 0), 2.5f * PX), Color::White().WithAlpha(0.85f));
  return canvas;
}

Raster SpecialBallArt::Arrow() {
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c, R, Gradient{{0, Color::Rgb(0x5CF0C8)}, {0.7f, Color::Rgb(0x10A890)},
                                                              {1, Color::Rgb(0x06584E)}}));
  // Speed streaks under a bold arrow pointing the way it flies (up).
  for (int i = -1; i <= 1; ++i)
    canvas.Fill(Shape::Line(c + glm::vec2(i * 0.3f, 0.35f) * R, c + glm::vec2(i * 0.3f, 0.85f) * R, R * 0.09f),
                Color::White().WithAlpha(0.5f), BlendOp::Atop);
  // Negative y is up, so the tip is the corner at -0.78 R. The shaft's end at 0.45 R covers the
  // top of the middle streak.
  const Shape arrow = Shape::Polygon({c + glm::vec2(0, -0.78f) * R, c + glm::vec2(0.58f, -0.12f) * R,
                                      c + glm::vec2(0.22f, -0.12f) * R, c + glm::vec2(0.22f, 0.45f) * R,
                                      c + glm::vec2(-0.22f, 0.45f) * R, c + glm::vec2(-0.22f, -0.12f) * R,
                                      c + glm::vec2(-0.58f, -0.12f) * R});
  // The grown copy must come first; its uncovered edge outlines the arrow.
  canvas.Fill(arrow.Grow(3 * PX), Color::Rgb(0x064A40));
  canvas.Fill(arrow, Paint::Linear(c - glm::vec2(0, R * 0.8f), c + glm::vec2(0, R * 0.45f),
                                   Gradient(Color::White(), Color::Rgb(0xD6FFF4))));
  return canvas;
}

Raster SpecialBallArt::Ghost() {
  Raster canvas = BallArt::Canvas(GHOST_EXTENT);
  const glm::vec2 c = canvas.Center();
  Halo(canvas, c, R * 0.85f, R * 1.15f, Color::Rgb(0xD8E4FF).WithAlpha(0.35f));
  // The fill is translucent throughout, thinnest at the 0.7 stop. The centre is raised by 0.2 R
  // and the radius is 1.2 R, so the last stop falls exactly on the ball's lowest point.
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c + glm::vec2(0, -0.2f) * R, R * 1.2f,
                                                Gradient{{0, Color::Rgb(0xFFFFFF).WithAlpha(0.78f)},
                                                         {0.7f, Color::Rgb(0xD6DEFF).WithAlpha(0.55f)},
                                                         {1, Color::Rgb(0x9AA8E8).WithAlpha(0.7f)}}));
  // A wavy hem, as if the ghost's sheet showed through the glass.
  std::vector<glm::vec2> hem;
  // Three full waves across the ball's width, between 0.37 R and 0.53 R below the centre. The ends
  // start outside the disc at that height, and Atop trims them.
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24;
    hem.push_back(c + glm::vec2((t - 0.5f) * 2.0f * R, R * (0.45f + 0.08f * std::sin(t * PI * 6))));
  }
  canvas.Fill(Shape::Polyline(hem, 2.5f * PX), Color::Rgb(0x8E9AD8).WithAlpha(0.6f), BlendOp::Atop);
  const Color ink = Color::Rgb(0x2A2650);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 eye = c + glm::vec2(side * 0.3f, -0.12f) * R;
    canvas.Fill(Shape::Ellipse(eye, {R * 0.12f, R * 0.18f}), ink);
    // The glint is offset up and left in both eyes instead of being mirrored, as from a single
    // light.
    canvas.Fill(Shape::Disc(eye + glm::vec2(-0.04f, -0.07f) * R, R * 0.05f), Color::White());
    canvas.Fill(Shape::Ellipse(c + glm::vec2(side * 0.52f, 0.12f) * R, {R * 0.12f, R * 0.07f}),
                Color::Rgb(0xFF8AB0).WithAlpha(0.6f));
  }
  canvas.Fill(Shape::Ellipse(c + glm::vec2(0, 0.2f) * R, {R * 0.1f, R * 0.13f}), ink);
  return canvas;
}

Raster SpecialBallArt::Stone() {
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  const Noise noise(17);
  canvas.Fill(Shape::Disc(c, R), Paint([&noise, c](glm::vec2 p) {
                // Working in ball units keeps the grain at the same scale relative to the ball if
                // R changes.
                const glm::vec2 q = (p - c) / R;
                const float grain = noise.Fractal(q * 3.0f, 4);
                // Pale flat faces with darker hollows, as on a chipped pebble.
                const float face = noise.Cellular(q * 2.2f + glm::vec2(3.1f, 1.7f));
                Color col = Color::Lerp(Color::Rgb(0x5E5A56), Color::Rgb(0xA8A39C), grain);
                // Hollows only begin above a cell value of 0.45: 0.7 mixes in a quarter of the
                // dark colour, and the mix stops at half.
                col = Color::Lerp(col, Color::Rgb(0x48443F), std::clamp(face - 0.45f, 0.0f, 0.5f));
                // A hard threshold gives separate dots instead of a gradual shade.
                const float speck = noise.Value(q * 18.0f) > 0.86f ? 0.25f : 0.0f;
                return Color::Lerp(col, Color::Rgb(0x2E2A28), speck);
              }));
  // A few cracks across the surface.
  ArtDice dice(11);
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 from = c + Polar(dice.Range(0, 2 * PI), R * dice.Range(0.1f, 0.4f));
    // The end lies just beyond the rim so that the crack runs right to the edge, where Atop cuts
    // it off.
    const glm::vec2 to = c + Polar(dice.Range(0, 2 * PI), R * 1.05f);
    canvas.Fill(Shape::Polyline(Zigzag(from, to, 5, R * 0.1f, dice), 2.2f * PX), Color::Rgb(0x2E2A28).WithAlpha(0.8f),
                BlendOp::Atop);
  }
  return canvas;
}

Raster SpecialBallArt::TimeBomb() {
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  canvas.Fill(Shape::Disc(c, R), Paint::Radial(c + glm::vec2(-0.2f, -0.3f) * R, R * 1.4f,
                                                Gradient{{0, Color::Rgb(0xFF6A50)}, {0.6f, Color::Rgb(0xC8281E)},
                                                         {1, Color::Rgb(0x5A0A0A)}}));
  // Two little bells on top, like an alarm clock's.
  for (float side : {-1.0f, 1.0f})
    canvas.Fill(Shape::Arc(c, R * 0.86f, R * 0.16f, -PI / 2 + side * 0.55f - 0.22f, -PI / 2 + side * 0.55f + 0.22f),
                Color::Rgb(0xF2C14E), BlendOp::Atop);
  // The dark rim, the dial and the tick marks are all sized from this radius. The dial's middle
  // stays empty for the figure from TimeBombDigit.
  const float face = R * 0.6f;
  canvas.Fill(Shape::Disc(c, face + 3 * PX), Color::Rgb(0x3A0606));
  canvas.Fill(Shape::Disc(c, face), Paint::Radial(c, face, Gradient{{0, Color::Rgb(0xFFFDF2)}, {1, Color::Rgb(0xE8DCC0)}}));
  for (int i = 0; i < 12; ++i) {
    const float a = 2 * PI * static_cast<float>(i) / 12;
    // Ticks 0, 3, 6 and 9 are thicker, which puts them at the right, bottom, left and top.
    canvas.Fill(Shape::Line(c + Polar(a, face * 0.82f), c + Polar(a, face * 0.94f), (i % 3 == 0 ? 2.6f : 1.6f) * PX),
                Color::Rgb(0x5A3A2A));
  }
  return canvas;
}

Raster SpecialBallArt::TimeBombDigit(int digit) {
  // The same default canvas and centre as TimeBomb, so the figure lands on the dial when the two
  // pictures are laid over each other.
  Raster canvas = BallArt::Canvas();
  const glm::vec2 c = canvas.Center();
  // Out-of-range values are pinned to one figure: 12 shows as 9 and -3 as 0.
  const char ch = static_cast<char>('0' + std::clamp(digit, 0, 9));
  const Shape figure = Glyphs::Make(ch, c, R * 0.62f, R * 0.15f);
  canvas.Fill(figure, Color::Rgb(0xB0140E));
  return canvas;
}

}  // namespace engine
