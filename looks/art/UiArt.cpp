/*
 * Paints panels, buttons and stars by stacking flat shapes: a dark outline, a gradient face, then
 * a pale sheen. Canvas turns design sizes into pixels with PAINT_SCALE, but the small insets and
 * margins are fixed pixel counts and do not scale with it. RoundButton and PillButton paint onto a
 * canvas the caller owns, whereas the other pictures each return a new one. PanelBody is shared by
 * both panels, so a change to it shows in both.
 */
#include "looks/art/UiArt.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Darker(const Color& c, float k) { return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a}; }
Color Lighter(const Color& c, float k) { return Color::Lerp(c, Color::White(), k); }

Color ButtonBase(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green: return Color::Rgb(0x3CC84A);
    case ButtonColor::Blue: return Color::Rgb(0x2E8CF0);
    case ButtonColor::Orange: return Color::Rgb(0xFF9A1E);
    case ButtonColor::Grey: return Color::Rgb(0x9A9EA8);
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers can
  // still warn when a new colour is not handled.
  return Color::Rgb(0x9A9EA8);
}

Raster Canvas(glm::vec2 designSize) {
  return Raster(static_cast<int>(std::lround(designSize.x * UiArt::PAINT_SCALE)),
                static_cast<int>(std::lround(designSize.y * UiArt::PAINT_SCALE)));
}

// There is no clamping: a rectangle 100 by 40 inset by 5 becomes 90 by 30, but one inset by more
// than half a side gets a negative size.
Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// Works in pixels, so callers scale `corner` first. It should be above 18, since the innermost
// boxes use corner - 18 as their radius.
void PanelBody(Raster& canvas, const Rect& outer, float corner) {
  const Color border = Color::Rgb(0xFFE7A8);
  // Outer frame, gold-cream with a darker outline, then the deep violet face.
  canvas.Fill(Shape::Box(outer, corner), Color::Rgb(0x3A1F5C));
  // The frame is inset by 5 and the face by 16, which leaves 11 pixels of gold showing. The corner
  // radii shrink along with the insets to keep the curves roughly parallel.
  const Rect frame = Inset(outer, 5);
  canvas.Fill(Shape::Box(frame, corner - 5),
              Paint::Linear(frame.Min(), {frame.x, frame.y + frame.height},
                            Gradient{{0, Lighter(border, 0.3f)}, {0.5f, border}, {1, Color::Rgb(0xD9A85A)}}));
  const Rect face = Inset(outer, 16);
  canvas.Fill(Shape::Box(face, corner - 14),
              Paint::Linear(face.Min(), {face.x, face.y + face.height},
                            Gradient{{0, Color::Rgb(0x6A4AB8)}, {0.6f, Color::Rgb(0x4A2E94)}, {1, Color::Rgb(0x3A2278)}}));
  // Inner shadow under the frame and a soft sheen on the upper half.
  canvas.Fill(Shape::Box(face, corner - 14).Subtract(Shape::Box(Inset(face, 6), corner - 18)),
              Color::Rgb(0x1A0A3A).WithAlpha(0.35f), BlendOp::Over, 1, 6);
  const Rect sheen{face.x + 10, face.y + 8, face.width - 20, face.height * 0.35f};
  canvas.Fill(Shape::Box(sheen, corner - 18), Paint::Linear(sheen.Min(), {sheen.x, sheen.y + sheen.height},
                                                            Gradient(Color::White().WithAlpha(0.14f),
                                                                     Color::White().WithAlpha(0))));
}

}  // namespace

// The painted button is not quite centred on `c`: the lip reaches 1.06 r below it and the face
// 0.95 r above. For a diameter of 100 that is 53 pixels down and 47.5 up, so the canvas needs
// spare room underneath.
void UiArt::RoundButton(Raster& canvas, glm::vec2 c, float diameter, const Color& base) {
  const float r = diameter / 2;
  // A darker lip underneath makes the face stand up from the screen.
  canvas.Fill(Shape::Disc(c + glm::vec2(0, r * 0.06f), r), Darker(base, 0.45f));
  canvas.Fill(Shape::Disc(c - glm::vec2(0, r * 0.03f), r * 0.92f),
              Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                            Gradient{{0, Lighter(base, 0.35f)}, {0.55f, base}, {1, Darker(base, 0.2f)}}));
  canvas.Fill(Shape::Ellipse(c - glm::vec2(0, r * 0.42f), {r * 0.62f, r * 0.34f}),
              Paint::Linear(c - glm::vec2(0, r * 0.76f), c - glm::vec2(0, r * 0.1f),
                            Gradient(Color::White().WithAlpha(0.55f), Color::White().WithAlpha(0.05f))));
  canvas.Fill(Shape::Ring(c - glm::vec2(0, r * 0.03f), r * 0.92f, 2.5f), Darker(base, 0.5f).WithAlpha(0.6f));
}

void UiArt::PillButton(Raster& canvas, const Rect& rect, const Color& base) {
  const float corner = rect.height / 2;
  // The lip is what the shorter face leaves uncovered. With a height of 100 the dark body ends at
  // 96 and the bright top at 87, so 9 pixels show below as the button's thickness.
  const float lip = rect.height * 0.09f;
  const Rect face{rect.x, rect.y, rect.width, rect.height - lip};
  canvas.Fill(Shape::Box(rect, corner), Color::Rgb(0x1A1030).WithAlpha(0.9f));
  const Rect body{rect.x + 4, rect.y + 4, rect.width - 8, rect.height - 8};
  canvas.Fill(Shape::Box(body, corner - 4), Darker(base, 0.42f));
  const Rect top{face.x + 4, face.y + 4, face.width - 8, face.height - 8};
  canvas.Fill(Shape::Box(top, corner - 4),
              Paint::Linear(top.Min(), {top.x, top.y + top.height},
                            Gradient{{0, Lighter(base, 0.3f)}, {0.5f, base}, {1, Darker(base, 0.12f)}}));
  // The shine is pulled in at each end by 0.3 of the top's height to clear the round ends, so the
  // pill must be clearly longer than it is tall.
  const Rect shine{top.x + top.height * 0.3f, top.y + 5, top.width - top.height * 0.6f, top.height * 0.38f};
  canvas.Fill(Shape::Box(shine, shine.height / 2), Paint::Linear(shine.Min(), {shine.x, shine.y + shine.height},
                                                                 Gradient(Color::White().WithAlpha(0.6f),
                                                                          Color::White().WithAlpha(0.08f))));
}

Raster UiArt::Panel() {
  Raster canvas = Canvas(PANEL_SIZE);
  // The margins are 8 pixels at the sides, 6 above and 10 below; the larger one is below because
  // the shadow falls 6 pixels down.
  const Rect outer{8, 6, static_cast<float>(canvas.Width()) - 16, static_cast<float>(canvas.Height()) - 16};
  PanelBody(canvas, outer, PANEL_CORNER * PAINT_SCALE);
  canvas.AddShadow({0, 6}, 12, Color::Rgb(0x000000).WithAlpha(0.45f));
  return canvas;
}

Raster UiArt::DialogPanel() {
  Raster canvas = Canvas(DIALOG_SIZE);
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  const float ribbonH = 110 * PAINT_SCALE * 0.75f;
  // The panel starts half a ribbon's height down, so the ribbon lies across its top edge. The 16
  // pixels kept free at the bottom are for the shadow.
  const Rect outer{10, ribbonH * 0.5f, w - 20, h - ribbonH * 0.5f - 16};
  PanelBody(canvas, outer, PANEL_CORNER * PAINT_SCALE);
  // The title ribbon, with folded tails behind it.
  const Rect ribbon{w * 0.14f, 6, w * 0.72f, ribbonH};
  const Color red = Color::Rgb(0xE8404A);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side < 0 ? ribbon.x : ribbon.x + ribbon.width;
    const float out = side * ribbonH * 0.55f;
    // The tail begins 10 pixels inside the ribbon's end and hangs 10 below it. The ribbon is
    // painted afterwards and hides the inner part; the point at 0.7 of `out` cuts the notch.
    canvas.Fill(Shape::Polygon({{x - side * 10, ribbon.y + 20}, {x + out, ribbon.y + 20}, {x + out * 0.7f, ribbon.y + ribbonH * 0.6f + 10},
                                {x + out, ribbon.y + ribbonH + 10}, {x - side * 10, ribbon.y + ribbonH + 10}}),
                Darker(red, 0.35f));
  }
  canvas.Fill(Shape::Box(ribbon, 14), Color::Rgb(0x5A0E1A));
  const Rect face{ribbon.x + 5, ribbon.y + 5, ribbon.width - 10, ribbon.height - 10};
  canvas.Fill(Shape::Box(face, 10), Paint::Linear(face.Min(), {face.x, face.y + face.height},
                                                  Gradient{{0, Lighter(red, 0.3f)}, {0.6f, red}, {1, Darker(red, 0.2f)}}));
  canvas.Fill(Shape::Box({face.x + 12, face.y + 6, face.width - 24, face.height * 0.3f}, 8),
              Color::White().WithAlpha(0.22f));
  canvas.AddShadow({0, 8}, 14, Color::Rgb(0x000000).WithAlpha(0.45f));
  return canvas;
}

Raster UiArt::Button(ButtonColor color) {
  Raster canvas = Canvas(BUTTON_SIZE);
  PillButton(canvas, {4, 2, static_cast<float>(canvas.Width()) - 8, static_cast<float>(canvas.Height()) - 8},
             ButtonBase(color));
  return canvas;
}

Raster UiArt::Star(bool full) {
  Raster canvas = Canvas({STAR_SIZE, STAR_SIZE});
  // With a tip at the top, a star reaches r above its centre but only about 0.81 r below. The
  // shift of 4% evens this out, leaving about 7% of the canvas free above and 8% below.
  const glm::vec2 c = canvas.Center() + glm::vec2(0, canvas.Height() * 0.04f);
  const float r = static_cast<float>(canvas.Width()) * 0.47f;
  const Shape star = Shape::Star(c, r, r * 0.5f, 5).Grow(-r * 0.04f).Grow(r * 0.04f);
  if (full) {
    canvas.Fill(star.Grow(2), Color::Rgb(0x8A4A00));
    canvas.Fill(star.Grow(-3), Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                                            Gradient{{0, Color::Rgb(0xFFF6A0)}, {0.45f, Color::Rgb(0xFFD21E)},
                                                     {1, Color::Rgb(0xF08A00)}}));
    // A facet line from each tip to the middle, lit on one side.
    for (int i = 0; i < 5; ++i) {
      const auto tips = StarPoints(c, r * 0.9f, r * 0.45f, 5);
      // The points alternate between tips and inner corners, so 2 * i is a tip and 2 * i + 1 the
      // corner after it. Filling only that half of each arm makes the facets, and Atop keeps the
      // light on the star.
      canvas.Fill(Shape::Polygon({c, tips[static_cast<std::size_t>(2 * i)], tips[static_cast<std::size_t>((2 * i + 1) % 10)]}),
                  Color::White().WithAlpha(0.22f), BlendOp::Atop);
    }
    canvas.Fill(Shape::Ellipse(c + glm::vec2(-r * 0.15f, -r * 0.3f), {r * 0.2f, r * 0.1f}), Color::White().WithAlpha(0.7f),
                BlendOp::Atop, 1, 3);
  } else {
    // The outline matches the full star's, so one can replace the other without a jump.
    canvas.Fill(star.Grow(2), Color::Rgb(0x1E1236).WithAlpha(0.9f));
    canvas.Fill(star.Grow(-3), Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                                            Gradient(Color::Rgb(0x2C1F4A), Color::Rgb(0x4A3A6E))));
    // Shades a band 6 pixels wide along the inner edge, moved down by 2, so the empty star looks
    // sunken.
    canvas.Fill(star.Grow(-3).Subtract(star.Grow(-9)).Translated({0, 2}), Color::Black().WithAlpha(0.3f), BlendOp::Atop, 1, 3);
  }
  return canvas;
}

}  // namespace engine
