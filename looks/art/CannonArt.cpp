/*
 * Paints the cannon in layers: a skin number becomes a set of colours and an ornament, from which
 * the base, barrel and cap are drawn. Those three, the shadow and the ice use square canvases of
 * one size and place their points with P, so they line up when stacked. The flash has its own
 * canvas, with its origin at the muzzle. P takes y upward while pixels run downward, so an offset
 * added to a converted point has the opposite sign. Within a layer later fills cover earlier ones,
 * and several joints rely on that.
 */
#include "looks/art/CannonArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"

namespace engine {
namespace {

constexpr float PPU = CannonArt::PIXELS_PER_UNIT;
// 2.1 * 300 gives 630 pixels, with the origin at 315. The muzzle at y 1.0 lands 15 pixels from the
// top edge, which is all the room left for rims and ice there.
constexpr int SIDE = static_cast<int>(CannonArt::WORLD_SIZE * CannonArt::PIXELS_PER_UNIT);

struct Skin {
  Color body, bodyDark, trim, trimDark, metal, emblem;
  int ornament;  // 0 studs, 1 spikes, 2 gems, 3 rays
};

// Skin 1 is served by the default case. The values follow the field order of Skin, so a new field
// must be added to each row in its place.
Skin SkinOf(int skin) {
  switch (skin) {
    case 2: return {Color::Rgb(0xD8343C), Color::Rgb(0x6A0E18), Color::Rgb(0xE8ECF2), Color::Rgb(0x7A8290), Color::Rgb(0x9AA2B0), Color::Rgb(0xFFC23C), 1};
    case 3: return {Color::Rgb(0x8A4AD8), Color::Rgb(0x3A1670), Color::Rgb(0xFFD24A), Color::Rgb(0x9A6A10), Color::Rgb(0xB0A8C8), Color::Rgb(0x5CE0FF), 2};
    case 4: return {Color::Rgb(0xFF9A1E), Color::Rgb(0x8A3A00), Color::Rgb(0x2A3A7A), Color::Rgb(0x101A40), Color::Rgb(0xA8B0C0), Color::Rgb(0xFFF08A), 3};
    default: return {Color::Rgb(0x22B0A0), Color::Rgb(0x0A4A48), Color::Rgb(0xFFCF4A), Color::Rgb(0x9A6A10), Color::Rgb(0xA8B4C0), Color::Rgb(0xFFF4B0), 0};
  }
}

// Cannon units (world units from the cannon's origin, y up) to canvas pixels.
glm::vec2 P(float x, float y) { return glm::vec2(SIDE / 2.0f + x * PPU, SIDE / 2.0f - y * PPU); }
float L(float units) { return units * PPU; }

// Dark at both ends with the brightest stop at 0.55, which makes a flat shape look round. The
// points give the direction across the part, so they should span its full width.
Paint Metal(glm::vec2 from, glm::vec2 to, const Color& light, const Color& dark) {
  return Paint::Linear(from, to, Gradient{{0, dark}, {0.35f, light}, {0.55f, Color::Lerp(light, Color::White(), 0.4f)},
                                          {1, dark}});
}

Raster Base(const Skin& s) {
  Raster canvas(SIDE, SIDE);
  const glm::vec2 c = P(0, 0);
  const float r = L(0.46f);
  // Ornaments stick out past the rim, so they go first.
  if (s.ornament == 1) {
    for (int i = 0; i < 10; ++i) {
      // Ten spikes stand 36 degrees apart, and the half step puts the first at -72 degrees instead
      // of -90, so the barrel's axis runs between two spikes. Their feet at 0.92 of the radius are
      // covered by the discs painted next.
      const float a = -PI / 2 + PI / 5 * (static_cast<float>(i) + 0.5f);
      canvas.Fill(Shape::Polygon({c + Polar(a - 0.16f, r * 0.92f), c + Polar(a, r * 1.2f), c + Polar(a + 0.16f, r * 0.92f)}),
                  Metal(c + Polar(a - 0.16f, r), c + Polar(a + 0.16f, r), s.trim, s.trimDark));
    }
  } else if (s.ornament == 3) {
    for (int i = 0; i < 12; ++i) {
      const float a = PI / 6 * static_cast<float>(i);
      canvas.Fill(Shape::Polygon({c + Polar(a - 0.12f, r * 0.95f), c + Polar(a, r * 1.16f), c + Polar(a + 0.12f, r * 0.95f)}),
                  Color::Rgb(0xFFD84A));
    }
  }
  canvas.Fill(Shape::Disc(c, r + 3), s.trimDark);
  // The body disc painted next takes 0.86 of the radius, so this one stays visible as a trim ring
  // about 19 pixels wide.
  canvas.Fill(Shape::Disc(c, r), Paint::Linear(c - glm::vec2(r), c + glm::vec2(r), Gradient(Color::Lerp(s.trim, Color::White(), 0.3f), s.trimDark)));
  canvas.Fill(Shape::Disc(c, r * 0.86f), Paint::Radial(c + glm::vec2(-r * 0.3f, -r * 0.35f), r * 1.5f,
                                                        Gradient{{0, Color::Lerp(s.body, Color::White(), 0.25f)}, {0.5f, s.body},
                                                                 {1, s.bodyDark}}));
  // Panel seams and rivets round the platform.
  for (int i = 0; i < 8; ++i) {
    // Seams start at 22.5 degrees and repeat every 45; each rivet sits half a step further on,
    // midway between two seams. With ornament 2 the even indices become gems, at 45, 135, 225 and
    // 315 degrees, and the others stay rivets.
    const float a = PI / 4 * static_cast<float>(i) + PI / 8;
    canvas.Fill(Shape::Line(c + Polar(a, r * 0.5f), c + Polar(a, r * 0.84f), 2.5f), s.bodyDark.WithAlpha(0.6f));
    const glm::vec2 at = c + Polar(a + PI / 8, r * 0.74f);
    if (s.ornament == 2 && i % 2 == 0) {
      canvas.Fill(Shape::Regular(at, r * 0.09f, 4).Grow(1.5f), s.trimDark);
      canvas.Fill(Shape::Regular(at, r * 0.09f, 4), Paint::Linear(at - glm::vec2(r * 0.09f), at + glm::vec2(r * 0.09f),
                                                                    Gradient(Color::White(), s.emblem)));
    } else {
      canvas.Fill(Shape::Disc(at, r * 0.045f), s.trimDark);
      canvas.Fill(Shape::Disc(at - glm::vec2(1, 1), r * 0.03f), Color::Lerp(s.trim, Color::White(), 0.5f));
    }
  }
  // The cup where the next ball waits, lit from inside so it never reads as a hole.
  const glm::vec2 socket = P(0, CannonArt::NEXT_Y);
  // The cup hides the rivet straight behind the centre, about 0.34 back, so it has to follow the
  // loop. Its outer disc reaches y -0.49, slightly past the platform's 0.46.
  canvas.Fill(Shape::Disc(socket, L(0.19f)), s.trimDark);
  canvas.Fill(Shape::Disc(socket, L(0.17f)), Metal(socket - glm::vec2(L(0.17f), 0), socket + glm::vec2(L(0.17f), 0), s.trim, s.trimDark));
  canvas.Fill(Shape::Disc(socket, L(0.135f)), Paint::Radial(socket, L(0.135f), Gradient{{0, Color::Lerp(s.emblem, Color::White(), 0.4f)},
                                                                                     {0.55f, Color::Lerp(s.body, s.emblem, 0.35f)},
                                                                                     {1, s.bodyDark}}));
  return canvas;
}

Raster Barrel(const Skin& s) {
  Raster canvas(SIDE, SIDE);
  const float half = L(0.3f);
  const glm::vec2 root = P(0, -0.02f), front = P(0, CannonArt::MUZZLE_Y - 0.1f);
  // The tube narrows a little towards the muzzle, with rounded shoulders at the root.
  const Shape tube = Shape::Polygon({root + glm::vec2(-half, 0), front + glm::vec2(-half * 0.84f, 0), front + glm::vec2(half * 0.84f, 0),
                                     root + glm::vec2(half, 0)})
                         .Union(Shape::Ellipse(root, {half, L(0.12f)}));
  const Paint metal = Metal(root - glm::vec2(half, 0), root + glm::vec2(half, 0), s.metal, Color::Rgb(0x3A4250));
  canvas.Fill(tube.Grow(3), s.trimDark);
  canvas.Fill(tube, metal);
  // Coloured stripes along the tube's flanks, in the body's colour.
  for (float side : {-1.0f, 1.0f}) {
    // The stripes lean inwards by 0.03 to follow the narrowing tube. The chamber, 0.21 to each
    // side, is painted later and covers much of their middle stretch.
    const float x = P(0, 0).x + side * L(0.2f);
    canvas.Fill(Shape::Line({x, root.y - L(0.1f)}, {x - side * L(0.03f), front.y + L(0.06f)}, L(0.04f)),
                Paint::Linear({x - L(0.03f), 0}, {x + L(0.03f), 0}, Gradient(Color::Lerp(s.body, Color::White(), 0.3f), s.bodyDark)));
  }
  // The open chamber where the current ball lies, dark and deep.
  const glm::vec2 chamber = P(0, CannonArt::MOUTH_Y);
  // The slot runs from y 0.15 to 0.77. The bands at 0.1 and 0.8 are placed to bracket it, so
  // moving MOUTH_Y or changing this height means moving them too.
  const Rect slot = Rect::FromCenter(chamber, {L(0.42f), L(0.62f)});
  canvas.Fill(Shape::Box(slot, L(0.2f)).Grow(3), s.trimDark);
  canvas.Fill(Shape::Box(slot, L(0.2f)), Paint::Radial(chamber, L(0.34f), Gradient{{0, Color::Rgb(0x2A2A3A)}, {0.7f, Color::Rgb(0x12121C)},
                                                                              {1, Color::Rgb(0x06060C)}}));
  // Bands round the tube behind and ahead of the chamber.
  for (float y : {0.1f, 0.8f}) {
    const glm::vec2 at = P(0, y);
    // Half the tube's width at y, plus 4 pixels so the band stands proud. The tube shrinks by 0.16
    // over its length from -0.02 to MUZZLE_Y - 0.1, which is the divisor, 0.92. At y 0.1 this
    // gives about 88 + 4 pixels, at 0.8 about 77 + 4. It must change together with root, front and
    // the 0.84 taper.
    const float band = half * (1 - 0.16f * (y + 0.02f) / (CannonArt::MUZZLE_Y - 0.08f)) + 4;
    canvas.Fill(Shape::Box(Rect::FromCenter(at, {band * 2, L(0.055f)}), 3).Grow(2), s.trimDark);
    canvas.Fill(Shape::Box(Rect::FromCenter(at, {band * 2, L(0.055f)}), 3), Metal(at - glm::vec2(band, 0), at + glm::vec2(band, 0), s.trim, s.trimDark));
  }
  // The muzzle: a flared ring at the front, with the bore's dark edge and a front sight.
  const glm::vec2 muzzle = P(0, CannonArt::MUZZLE_Y - 0.065f);
  // The ring covers y 0.87 to 1.0, so its front edge is MUZZLE_Y and it hides the tube's cut end
  // at 0.9.
  const Rect ring = Rect::FromCenter(muzzle, {L(0.72f), L(0.13f)});
  canvas.Fill(Shape::Box(ring, L(0.05f)).Grow(3), s.trimDark);
  canvas.Fill(Shape::Box(ring, L(0.05f)), Metal({ring.x, 0}, {ring.x + ring.width, 0}, s.trim, s.trimDark));
  canvas.Fill(Shape::Box(Rect::FromCenter(P(0, CannonArt::MUZZLE_Y - 0.015f), {L(0.5f), L(0.03f)}), L(0.015f)), Color::Rgb(0x0A0A12));
  if (s.ornament == 1)
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 at = muzzle + glm::vec2(side * L(0.36f), 0);
      canvas.Fill(Shape::Polygon({at + glm::vec2(0, -L(0.05f)), at + glm::vec2(side * L(0.12f), 0), at + glm::vec2(0, L(0.05f))}),
                  Metal(at - glm::vec2(0, L(0.05f)), at + glm::vec2(0, L(0.05f)), s.trim, s.trimDark));
    }
  // A chevron between the stripes points the way the cannon aims.
  const Shape chevron = Shape::Polyline({P(-0.07f, 0.915f), P(0, 0.96f), P(0.07f, 0.915f)}, L(0.03f));
  // The chevron lies on the muzzle ring, so it would be covered if painted before it.
  canvas.Fill(chevron.Grow(2), s.trimDark);
  canvas.Fill(chevron, s.emblem);
  // Added last so that the shadow follows the outline of the complete barrel.
  canvas.AddShadow({0, L(0.02f)}, L(0.03f), Color::Black().WithAlpha(0.4f));
  return canvas;
}

Raster Cap(const Skin& s) {
  Raster canvas(SIDE, SIDE);
  const glm::vec2 c = P(0, 0.04f);
  const float r = L(0.19f);
  canvas.Fill(Shape::Disc(c + glm::vec2(0, 4), r + 2), Color::Black().WithAlpha(0.35f), BlendOp::Over, 1, 4);
  canvas.Fill(Shape::Disc(c, r + 3), s.trimDark);
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c + glm::vec2(-r * 0.35f, -r * 0.4f), r * 1.6f,
                                               Gradient{{0, Color::Lerp(s.trim, Color::White(), 0.6f)}, {0.45f, s.trim},
                                                        {1, s.trimDark}}));
  // The emblem: a star on jade and royal, a flame-eye on dragon, a sun on sun.
  const Color ink = s.bodyDark;
  if (s.ornament == 1) {
    canvas.Fill(Shape::Ellipse(c, {r * 0.55f, r * 0.3f}), ink);
    canvas.Fill(Shape::Ellipse(c, {r * 0.14f, r * 0.28f}), s.emblem);
  } else if (s.ornament == 3) {
    canvas.Fill(Shape::Star(c, r * 0.7f, r * 0.4f, 10), ink);
    canvas.Fill(Shape::Disc(c, r * 0.36f), s.emblem);
  } else {
    canvas.Fill(Shape::Star(c, r * 0.62f, r * 0.27f, 5).Grow(2), ink);
    canvas.Fill(Shape::Star(c, r * 0.62f, r * 0.27f, 5), s.emblem);
  }
  canvas.Fill(Shape::Ellipse(c + glm::vec2(-r * 0.3f, -r * 0.45f), {r * 0.35f, r * 0.18f}), Color::White().WithAlpha(0.45f),
              BlendOp::Over, 1, 3);
  return canvas;
}

}  // namespace

CannonParts CannonArt::Parts(int skin) {
  // Out-of-range numbers end at the nearest skin: 0 becomes 1 and 9 becomes 4.
  const Skin s = SkinOf(std::clamp(skin, 1, SKINS));
  return {Base(s), Barrel(s), Cap(s)};
}

Raster CannonArt::Shadow() {
  Raster canvas(SIDE, SIDE);
  // Offset to the right and down from the origin. The ellipse ends well inside the canvas, which
  // leaves the blur room to spread without a cut edge.
  canvas.Fill(Shape::Ellipse(P(0.03f, -0.06f), {L(0.5f), L(0.47f)}), Color::Black().WithAlpha(0.45f));
  canvas.Blur(L(0.08f));
  return canvas;
}

Raster CannonArt::Flash() {
  const int w = static_cast<int>(FLASH_WIDTH * PPU), h = static_cast<int>(FLASH_HEIGHT * PPU);
  Raster canvas(w, h);
  // Flash units: world units from the muzzle, y forward.
  const glm::vec2 m(static_cast<float>(w) / 2, static_cast<float>(h) * (1 - FLASH_PIVOT_Y));
  // The canvas is 360 by 375 pixels and the muzzle sits at (180, 262.5), leaving 0.875 units ahead
  // of it. The longest ray ends at 0.06 + 0.8 = 0.86, so it only just fits.
  auto F = [m](float x, float y) { return m + glm::vec2(x, -y) * PPU; };
  const Color hot = Color::Rgb(0xFFFFF4), yellow = Color::Rgb(0xFFE45A), orange = Color::Rgb(0xFF9A2A);
  canvas.Fill(Shape::Disc(F(0, 0.1f), L(0.36f)), Paint::Radial(F(0, 0.1f), L(0.36f), Gradient{{0, hot.WithAlpha(0.9f)}, {0.4f, yellow.WithAlpha(0.6f)},
                                                                                      {1, orange.WithAlpha(0)}}));
  // The cone of fire forward, white at its root.
  canvas.Fill(Shape::Polygon({F(-0.2f, 0), F(-0.34f, 0.45f), F(0, 0.78f), F(0.34f, 0.45f), F(0.2f, 0)}),
              Paint::Linear(F(0, 0), F(0, 0.78f), Gradient{{0, hot}, {0.35f, yellow.WithAlpha(0.9f)}, {1, orange.WithAlpha(0)}}), BlendOp::Over, 1, 6);
  // Rays out sideways and forward.
  for (int i = 0; i < 7; ++i) {
    // Seven rays fan from 14.4 to 165.6 degrees in steps of 25.2. Index 3 points straight ahead at
    // 90 degrees and is the longest; on either side of it 0.38 and 0.5 alternate.
    const float a = PI * (0.08f + 0.84f * static_cast<float>(i) / 6);
    const float reach = i == 3 ? 0.8f : (i % 2 == 0 ? 0.5f : 0.38f);
    const glm::vec2 root = F(0, 0.06f);
    const glm::vec2 dir(std::cos(a), -std::sin(a));
    const glm::vec2 side(-dir.y, dir.x);
    canvas.Fill(Shape::Polygon({root + side * L(0.05f), root + dir * L(reach), root - side * L(0.05f)}),
                Paint::Linear(root, root + dir * L(reach), Gradient(hot, yellow.WithAlpha(0))), BlendOp::Over, 1, 2);
  }
  canvas.Fill(Shape::Ellipse(F(0, 0.06f), {L(0.2f), L(0.11f)}), hot, BlendOp::Over, 1, 4);
  return canvas;
}

Raster CannonArt::Frost() {
  Raster canvas(SIDE, SIDE);
  const Noise noise(77);
  const glm::vec2 c = P(0, 0.04f);
  ArtDice dice(78);
  std::vector<glm::vec2> outline;
  for (int i = 0; i < 16; ++i) {
    const float a = 2 * PI * static_cast<float>(i) / 16;
    const float reach = i % 4 == 0 ? 0.6f : 0.5f;
    // The dice are drawn in sequence, so adding, removing or moving a draw changes the random
    // shapes that follow it.
    outline.push_back(c + Polar(a, L(reach) * dice.Range(0.95f, 1.05f)));
  }
  // Over the platform and all along the barrel to its muzzle.
  const Shape shell = Shape::Polygon(outline).Union(
      Shape::Box(Rect::FromCenter(P(0, (CannonArt::MUZZLE_Y + 0.1f) / 2), {L(0.8f), L(CannonArt::MUZZLE_Y - 0.05f)}), L(0.1f)));
  // One noise value drives both colour and opacity, so whiter ice is also denser. The paint holds
  // noise by reference and must not be kept beyond this function.
  canvas.Fill(shell, Paint([&noise, c](glm::vec2 p) {
                const float f = noise.Fractal((p - c) / 22.0f, 3);
                return Color::Lerp(Color::Rgb(0xBDEBFF), Color::White(), f).WithAlpha(0.35f + 0.3f * f);
              }));
  for (int i = 0; i < 9; ++i) {
    const float a = dice.Range(0, 2 * PI);
    // Each crack bends at its middle point and returns to its starting angle. Atop paints only
    // where the canvas already has colour, so the ice must come first; it also trims cracks that
    // run past the shell's edge.
    canvas.Fill(Shape::Polyline({c + Polar(a, L(0.1f)), c + Polar(a + dice.Range(-0.3f, 0.3f), L(0.35f)), c + Polar(a, L(0.55f))}, 2),
                Color::White().WithAlpha(0.7f), BlendOp::Atop);
  }
  for (int i = 0; i < 4; ++i) {
    const float x = dice.Range(-0.3f, 0.3f), y = dice.Range(0.55f, 0.95f);
    canvas.Fill(Shape::Polyline({P(x, y), P(x + dice.Range(-0.08f, 0.08f), y - 0.1f), P(x, y - 0.2f)}, 2), Color::White().WithAlpha(0.7f),
                BlendOp::Atop);
  }
  // Subtracting the shell shrunk by 4 pixels leaves a rim of that width along its inner edge.
  canvas.Fill(shell.Subtract(shell.Grow(-4)), Color::Rgb(0x8AD8F8).WithAlpha(0.9f));
  return canvas;
}

}  // namespace engine
