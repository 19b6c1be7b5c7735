/*
 * Draws one icon per kind on a square canvas, measured in units of half its side. Boosters built
 * on a ball reuse the ball pictures, shrunk to fit; the hourglass, ruby, coin and lock are painted
 * here from plain shapes. The control icons take a round button from UiArt and put a sign on it,
 * sized in a smaller unit so that it stays well inside the button. The helpers that return a Shape
 * paint nothing, which lets the signs be joined or cut before they are filled.
 */
#include "looks/art/IconArt.h"

#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"
#include "looks/art/BallArt.h"
#include "looks/art/SpecialBallArt.h"
#include "looks/art/UiArt.h"

namespace engine {
namespace {

const Color ICON_INK = Color::Rgb(0x1C2A5A);

// A white sign with a dark edge, for the round control buttons.
void Sign(Raster& canvas, const Shape& shape) {
  // Grown by 3 and moved down by 2, the ink shows about 1 pixel above the sign, 3 at its sides and
  // 5 below, so the sign looks raised.
  canvas.Fill(shape.Grow(3).Translated({0, 2}), ICON_INK.WithAlpha(0.45f));
  canvas.Fill(shape, Color::White());
}

// A ball picture (body and gloss) scaled into the icon.
void Ball(Raster& canvas, const Raster& body, glm::vec2 at, float diameter) {
  // The gloss never changes, so the icons share one painting of it.
  static const Raster gloss = BallArt::Gloss();
  // A copy, because the gloss is painted into it and `body` is const. Lining up the two centres
  // lets the canvases differ in size.
  Raster ball = body;
  ball.Draw(gloss, ball.Center() - gloss.Center());
  // `diameter` measures the ball itself, not its canvas, so margins round the painted ball do not
  // change its size in the icon.
  const float scale = diameter / (2 * ArtScale::BALL_PAINT_RADIUS);
  canvas.DrawTransformed(ball, at, scale, 0);
}

// The stems start 0.18 to the right of the heads' centres, inside their 0.22 radius, so they join
// without a gap. Their tops lie at -0.40 and -0.70, and the beam between them therefore rises to
// the right.
Shape Note(glm::vec2 c, float s) {
  // Two beamed quavers.
  const glm::vec2 a = c + glm::vec2(-0.42f, 0.45f) * s, b = c + glm::vec2(0.38f, 0.3f) * s;
  return Shape::Ellipse(a, {s * 0.22f, s * 0.17f})
      .Union(Shape::Ellipse(b, {s * 0.22f, s * 0.17f}))
      .Union(Shape::Line(a + glm::vec2(s * 0.18f, 0), a + glm::vec2(s * 0.18f, -s * 0.85f), s * 0.1f))
      .Union(Shape::Line(b + glm::vec2(s * 0.18f, 0), b + glm::vec2(s * 0.18f, -s * 1.0f), s * 0.1f))
      .Union(Shape::Line(a + glm::vec2(s * 0.18f, -s * 0.85f), b + glm::vec2(s * 0.18f, -s * 1.0f), s * 0.2f));
}

// The box reaches right to -0.37 and the cone starts at -0.5, so the two overlap and fill as one
// shape.
Shape Speaker(glm::vec2 c, float s) {
  return Shape::Box(Rect::FromCenter(c + glm::vec2(-0.55f, 0) * s, {s * 0.36f, s * 0.46f}), 2)
      .Union(Shape::Polygon({c + glm::vec2(-0.5f, -0.22f) * s, c + glm::vec2(-0.05f, -0.6f) * s,
                             c + glm::vec2(-0.05f, 0.6f) * s, c + glm::vec2(-0.5f, 0.22f) * s}));
}

// Both arcs are centred on the cone's mouth at -0.05 and span angles either side of 0, so they
// open to the right. They have to move with Speaker.
Shape Waves(glm::vec2 c, float s) {
  return Shape::Arc(c + glm::vec2(-0.05f, 0) * s, s * 0.35f, s * 0.1f, -0.8f, 0.8f)
      .Union(Shape::Arc(c + glm::vec2(-0.05f, 0) * s, s * 0.62f, s * 0.1f, -0.85f, 0.85f));
}

Shape Slash(glm::vec2 c, float s) { return Shape::Line(c + glm::vec2(-0.7f, -0.7f) * s, c + glm::vec2(0.7f, 0.7f) * s, s * 0.14f); }

}  // namespace

Raster IconArt::Icon(IconKind kind) {
  const int side = static_cast<int>(std::lround(ICON_SIZE * UiArt::PAINT_SCALE));
  Raster canvas(side, side);
  const glm::vec2 c = canvas.Center();
  // The icon spans -1 to 1 in this unit, so a ball of diameter 1.75 s fills 87.5% of the side.
  // Bare numbers such as Grow(3) are painted pixels and do not scale with it.
  const float s = static_cast<float>(side) * 0.5f;  // half the icon
  const float button = static_cast<float>(side) * 0.94f;
  const float g = s * 0.5f;  // size of a sign on a button
  // There is no default: a value outside the enum matches nothing and gives back an unpainted
  // canvas.
  switch (kind) {
    case IconKind::BoosterBomb:
      Ball(canvas, SpecialBallArt::Bomb(), c + glm::vec2(-0.05f, 0.1f) * s, s * 1.3f);
      break;
    case IconKind::BoosterMultiColor: Ball(canvas, SpecialBallArt::MultiColor(), c, s * 1.75f); break;
    case IconKind::BoosterLaser: {
      // The ball fires its beam upwards: a red glow round a white-hot core.
      const glm::vec2 at = c + glm::vec2(0, 0.35f) * s;
      // The beam ends at -0.95 s, and the ball, centred at 0.35 s with a radius of 0.6 s, ends at
      // 0.95 s, so together they just fit the icon's height.
      const glm::vec2 top = at - glm::vec2(0, 1.3f * s);
      // The glow gets a canvas of its own because Blur works on a whole raster; the core and the
      // ball are painted afterwards and stay sharp.
      Raster beam(side, side);
      beam.Fill(Shape::Polygon({at + glm::vec2(-0.24f, 0) * s, top + glm::vec2(-0.1f, 0) * s, top + glm::vec2(0.1f, 0) * s,
                                at + glm::vec2(0.24f, 0) * s}),
                Paint::Linear(at, top, Gradient(Color::Rgb(0xFF2A3A), Color::Rgb(0xFF2A3A).WithAlpha(0.2f))));
      beam.Blur(s * 0.12f);
      canvas.Draw(beam);
      canvas.Fill(Shape::Line(at, top, s * 0.1f), Paint::Linear(at, top, Gradient(Color::White(), Color::White().WithAlpha(0.3f))));
      Ball(canvas, SpecialBallArt::Laser(), at, s * 1.2f);
      break;
    }
    case IconKind::BoosterArrow: Ball(canvas, SpecialBallArt::Arrow(), c, s * 1.75f); break;
    case IconKind::BoosterPause: {
      // An hourglass in a wooden frame.
      const Color wood = Color::Rgb(0x9A5A2A);
      const Color glass = Color::Rgb(0xD8F4FF).WithAlpha(0.85f);
      // One six-cornered polygon makes both bulbs, pinched to 0.08 either side of the middle. Grow
      // widens the neck a little further.
      canvas.Fill(Shape::Polygon({c + glm::vec2(-0.55f, -0.7f) * s, c + glm::vec2(0.55f, -0.7f) * s, c + glm::vec2(0.08f, 0) * s,
                                  c + glm::vec2(0.55f, 0.7f) * s, c + glm::vec2(-0.55f, 0.7f) * s, c + glm::vec2(-0.08f, 0) * s})
                      .Grow(3),
                  glass);
      canvas.Fill(Shape::Polygon({c + glm::vec2(-0.3f, -0.45f) * s, c + glm::vec2(0.3f, -0.45f) * s, c + glm::vec2(0, -0.05f) * s}),
                  Color::Rgb(0xFFC23C));
      canvas.Fill(Shape::Polygon({c + glm::vec2(0, 0.3f) * s, c + glm::vec2(0.5f, 0.68f) * s, c + glm::vec2(-0.5f, 0.68f) * s}),
                  Color::Rgb(0xFFC23C));
      // The stream starts at the tip of the upper sand and ends at 0.35, just inside the heap
      // whose peak is at 0.3.
      canvas.Fill(Shape::Line(c + glm::vec2(0, -0.05f) * s, c + glm::vec2(0, 0.35f) * s, s * 0.05f), Color::Rgb(0xFFC23C));
      // The bars cover 0.68 to 0.88, so they hide the glass's ends at 0.7 and must be painted
      // after it.
      for (float y : {-0.78f, 0.78f})
        canvas.Fill(Shape::Box(Rect::FromCenter(c + glm::vec2(0, y) * s, {s * 1.5f, s * 0.2f}), 5), wood);
      for (float x : {-0.66f, 0.66f})
        canvas.Fill(Shape::Line(c + glm::vec2(x, -0.75f) * s, c + glm::vec2(x, 0.75f) * s, s * 0.1f), Color::Rgb(0x7A4220));
      canvas.AddShadow({0, 3}, 6, Color::Black().WithAlpha(0.4f));
      break;
    }
    case IconKind::Ruby: {
      const float r = s * 0.82f;
      std::vector<glm::vec2> rim;
      // Canvas y points down, so -PI / 2 is the top corner and the rest follow clockwise. The
      // facet colours below rely on this order: index 0 is the upper right facet and index 3, the
      // darkest, the lower left.
      for (int i = 0; i < 6; ++i) rim.push_back(c + Polar(-PI / 2 + PI / 3 * static_cast<float>(i), r));
      canvas.Fill(Shape::Polygon(rim).Grow(2), Color::Rgb(0x5A0414));
      const Color facets[6] = {Color::Rgb(0xFF5A6E), Color::Rgb(0xE8283E), Color::Rgb(0xB8102A),
                               Color::Rgb(0x8A0820), Color::Rgb(0xC81430), Color::Rgb(0xF23A52)};
      const float inner = r * 0.5f;
      for (int i = 0; i < 6; ++i) {
        const glm::vec2 a = rim[static_cast<std::size_t>(i)], b = rim[static_cast<std::size_t>((i + 1) % 6)];
        // Pulling the rim's corners towards the centre by inner / r lands them exactly on the
        // corners of `table`, so facets and table share their edges.
        const glm::vec2 ia = c + (a - c) * (inner / r), ib = c + (b - c) * (inner / r);
        canvas.Fill(Shape::Polygon({a, b, ib, ia}), facets[i]);
      }
      std::vector<glm::vec2> table;
      for (int i = 0; i < 6; ++i) table.push_back(c + Polar(-PI / 2 + PI / 3 * static_cast<float>(i), inner));
      canvas.Fill(Shape::Polygon(table), Paint::Linear(c - glm::vec2(inner), c + glm::vec2(inner),
                                                       Gradient(Color::Rgb(0xFF8A9A), Color::Rgb(0xD81E3A))));
      canvas.Fill(Shape::Star(c + glm::vec2(-0.3f, -0.35f) * s, s * 0.22f, s * 0.05f, 4), Color::White());
      canvas.AddShadow({0, 3}, 6, Color::Black().WithAlpha(0.4f));
      break;
    }
    case IconKind::Coin: {
      const float r = s * 0.84f;
      // A darker disc 3 pixels lower shows as a crescent under the face and gives the coin its
      // thickness.
      canvas.Fill(Shape::Disc(c + glm::vec2(0, 3), r), Color::Rgb(0x9A5A00));
      canvas.Fill(Shape::Disc(c, r), Paint::Linear(c - glm::vec2(r), c + glm::vec2(r),
                                                   Gradient{{0, Color::Rgb(0xFFF0A0)}, {0.5f, Color::Rgb(0xFFC81E)},
                                                            {1, Color::Rgb(0xE08A00)}}));
      canvas.Fill(Shape::Ring(c, r * 0.78f, 3), Color::Rgb(0xB87000));
      canvas.Fill(Shape::Star(c, r * 0.5f, r * 0.22f, 5).Translated({0, 2}), Color::Rgb(0xB87000));
      canvas.Fill(Shape::Star(c, r * 0.5f, r * 0.22f, 5), Color::Rgb(0xFFF4B0));
      // With y pointing down, angles between PI and 1.5 PI lie at the upper left, where the face's
      // gradient is lightest.
      canvas.Fill(Shape::Arc(c, r * 0.9f, r * 0.08f, PI * 1.05f, PI * 1.45f), Color::White().WithAlpha(0.7f));
      break;
    }
    case IconKind::Lock: {
      const Rect body = Rect::FromCenter(c + glm::vec2(0, 0.25f) * s, {s * 1.3f, s * 1.0f});
      // PI to 2 PI is the upper half of the ring. The two legs carry its ends down behind the
      // body, which is painted next and hides the joins. Joining the three first lets one metal
      // gradient run across them.
      canvas.Fill(Shape::Arc(c + glm::vec2(0, -0.25f) * s, s * 0.42f, s * 0.2f, PI, 2 * PI)
                      .Union(Shape::Box(Rect::FromCenter(c + glm::vec2(-0.42f, -0.1f) * s, {s * 0.2f, s * 0.3f})))
                      .Union(Shape::Box(Rect::FromCenter(c + glm::vec2(0.42f, -0.1f) * s, {s * 0.2f, s * 0.3f}))),
                  Paint::Linear(c - glm::vec2(s * 0.5f, 0), c + glm::vec2(s * 0.5f, 0),
                                Gradient{{0, Color::Rgb(0x8A92A0)}, {0.4f, Color::Rgb(0xE8ECF2)}, {1, Color::Rgb(0x6A7280)}}));
      canvas.Fill(Shape::Box(body, s * 0.16f), Color::Rgb(0x7A4A00));
      // Six smaller and moved up by 2, the face leaves a dark border of 1 pixel at the top, 3 at
      // the sides and 5 at the bottom.
      canvas.Fill(Shape::Box(Rect::FromCenter(body.Center() - glm::vec2(0, 2), body.Size() - glm::vec2(6)), s * 0.13f),
                  Paint::Linear(body.Min(), {body.x, body.y + body.height},
                                Gradient{{0, Color::Rgb(0xFFE27A)}, {0.5f, Color::Rgb(0xF2B21E)}, {1, Color::Rgb(0xC87A00)}}));
      const glm::vec2 hole = body.Center() - glm::vec2(0, s * 0.06f);
      canvas.Fill(Shape::Disc(hole, s * 0.13f).Union(Shape::Polygon({hole + glm::vec2(-0.08f, 0) * s, hole + glm::vec2(0.08f, 0) * s,
                                                                     hole + glm::vec2(0.12f, 0.32f) * s,
                                                                     hole + glm::vec2(-0.12f, 0.32f) * s})),
                  Color::Rgb(0x4A2A00));
      canvas.AddShadow({0, 3}, 6, Color::Black().WithAlpha(0.4f));
      break;
    }
    case IconKind::Pause:
      UiArt::RoundButton(canvas, c, button, Color::Rgb(0x2E8CF0));
      Sign(canvas, Shape::Box(Rect::FromCenter(c + glm::vec2(-0.3f, 0) * g, {g * 0.42f, g * 1.3f}), 4)
                       .Union(Shape::Box(Rect::FromCenter(c + glm::vec2(0.3f, 0) * g, {g * 0.42f, g * 1.3f}), 4)));
      break;
    case IconKind::MusicOn:
    case IconKind::MusicOff:
      // Blue stands for on and grey for off; the sound button follows the same rule.
      UiArt::RoundButton(canvas, c, button, kind == IconKind::MusicOn ? Color::Rgb(0x2E8CF0) : Color::Rgb(0x8A8E98));
      // Note and slash are both white, so the slash first cuts a gap 4 pixels wider on either
      // side; without it the two would run together.
      Sign(canvas, kind == IconKind::MusicOn ? Note(c, g) : Note(c, g).Subtract(Slash(c, g).Grow(4)).Union(Slash(c, g)));
      break;
    case IconKind::SoundOn:
    case IconKind::SoundOff: {
      UiArt::RoundButton(canvas, c, button, kind == IconKind::SoundOn ? Color::Rgb(0x2E8CF0) : Color::Rgb(0x8A8E98));
      const glm::vec2 at = c + glm::vec2(-0.05f, 0) * g;
      if (kind == IconKind::SoundOn) {
        Sign(canvas, Speaker(at, g).Union(Waves(at, g)));
      } else {
        // The cross takes the place of the waves. Its arms span 0.2 to 0.7 g from the speaker's
        // centre, clear of the cone's mouth at -0.05.
        const glm::vec2 x = at + glm::vec2(0.45f, 0) * g;
        Sign(canvas, Speaker(at, g)
                         .Union(Shape::Line(x - glm::vec2(0.25f) * g, x + glm::vec2(0.25f) * g, g * 0.14f))
                         .Union(Shape::Line(x + glm::vec2(-0.25f, 0.25f) * g, x + glm::vec2(0.25f, -0.25f) * g, g * 0.14f)));
      }
      break;
    }
    case IconKind::Back:
      UiArt::RoundButton(canvas, c, button, Color::Rgb(0x2E8CF0));
      Sign(canvas, Shape::Polygon({c + glm::vec2(-0.7f, 0) * g, c + glm::vec2(-0.05f, -0.62f) * g, c + glm::vec2(-0.05f, -0.25f) * g,
                                   c + glm::vec2(0.65f, -0.25f) * g, c + glm::vec2(0.65f, 0.25f) * g, c + glm::vec2(-0.05f, 0.25f) * g,
                                   c + glm::vec2(-0.05f, 0.62f) * g}));
      break;
    case IconKind::Settings: {
      UiArt::RoundButton(canvas, c, button, Color::Rgb(0x2E8CF0));
      Shape gear = Shape::Disc(c, g * 0.55f);
      for (int i = 0; i < 8; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 8;
        // A tooth reaches from 0.47 to 0.77 g, so it is rooted in the 0.55 disc and stands 0.22
        // proud of it. Turning the box by `a` keeps its 0.3 side pointing outwards.
        gear = gear.Union(Shape::RotatedBox(c + Polar(a, g * 0.62f), {g * 0.3f, g * 0.28f}, a, 2));
      }
      // The hole is cut after the teeth are joined, so the button shows through the middle.
      Sign(canvas, gear.Subtract(Shape::Disc(c, g * 0.24f)));
      break;
    }
    case IconKind::Play:
      UiArt::RoundButton(canvas, c, button, Color::Rgb(0x3CC84A));
      // The corners' x values average about -0.03, so the triangle's weight sits on the button's
      // centre although it reaches further right than left.
      Sign(canvas, Shape::Polygon({c + glm::vec2(-0.4f, -0.65f) * g, c + glm::vec2(0.7f, 0) * g, c + glm::vec2(-0.4f, 0.65f) * g}).Grow(2));
      break;
    case IconKind::Close:
      UiArt::RoundButton(canvas, c, button, Color::Rgb(0xE8404A));
      Sign(canvas, Shape::Line(c - glm::vec2(0.5f) * g, c + glm::vec2(0.5f) * g, g * 0.26f)
                       .Union(Shape::Line(c + glm::vec2(-0.5f, 0.5f) * g, c + glm::vec2(0.5f, -0.5f) * g, g * 0.26f)));
      break;
  }
  return canvas;
}

}  // namespace engine
