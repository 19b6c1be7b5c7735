#include "looks/art/CannonArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"

namespace engine {
namespace {

constexpr float PPU = CannonArt::PIXELS_PER_UNIT;
constexpr int SIDE = static_cast<int>(CannonArt::WORLD_SIZE * CannonArt::PIXELS_PER_UNIT);

struct Skin {
  Color body, bodyDark, trim, trimDark, metal, emblem;
  int ornament;  // 0 studs, 1 spikes, 2 gems, 3 rays
};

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
  canvas.Fill(Shape::Disc(c, r), Paint::Linear(c - glm::vec2(r), c + glm::vec2(r), Gradient(Color::Lerp(s.trim, Color::White(), 0.3f), s.trimDark)));
  canvas.Fill(Shape::Disc(c, r * 0.86f), Paint::Radial(c + glm::vec2(-r * 0.3f, -r * 0.35f), r * 1.5f,
                                                        Gradient{{0, Color::Lerp(s.body, Color::White(), 0.25f)}, {0.5f, s.body},
                                                                 {1, s.bodyDark}}));
  // Panel seams and rivets round the platform.
  for (int i = 0; i < 8; ++i) {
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
  // The socket where the next ball waits.
  const glm::vec2 socket = P(0, CannonArt::NEXT_Y);
  canvas.Fill(Shape::Disc(socket, L(0.17f)), s.bodyDark);
  canvas.Fill(Shape::Disc(socket, L(0.14f)), Paint::Radial(socket, L(0.14f), Gradient(Color::Rgb(0x141420), s.bodyDark)));
  return canvas;
}

Raster Barrel(const Skin& s) {
  Raster canvas(SIDE, SIDE);
  const float w = L(0.2f);
  const glm::vec2 root = P(0, 0.02f), mouth = P(0, CannonArt::MOUTH_Y);
  // The tube, widening towards the mouth, with metal bands.
  canvas.Fill(Shape::Polygon({root + glm::vec2(-w * 0.8f, 0), mouth + glm::vec2(-w * 1.05f, 0), mouth + glm::vec2(w * 1.05f, 0),
                              root + glm::vec2(w * 0.8f, 0)})
                  .Grow(3),
              s.trimDark);
  canvas.Fill(Shape::Polygon({root + glm::vec2(-w * 0.8f, 0), mouth + glm::vec2(-w * 1.05f, 0), mouth + glm::vec2(w * 1.05f, 0),
                              root + glm::vec2(w * 0.8f, 0)}),
              Metal(mouth - glm::vec2(w * 1.05f, 0), mouth + glm::vec2(w * 1.05f, 0), s.metal, Color::Rgb(0x3A4250)));
  for (float y : {0.16f, 0.3f}) {
    const glm::vec2 at = P(0, y);
    const float bw = w * (0.8f + 0.25f * (y - 0.02f) / (CannonArt::MOUTH_Y - 0.02f)) + 4;
    canvas.Fill(Shape::Box(Rect::FromCenter(at, {bw * 2, L(0.045f)}), 3),
                Metal(at - glm::vec2(bw, 0), at + glm::vec2(bw, 0), s.trim, s.trimDark));
  }
  // The mouth: a thick lipped ring around a dark bore, big enough for a ball.
  const float ring = L(0.3f);
  canvas.Fill(Shape::Disc(mouth, ring + 4), s.trimDark);
  canvas.Fill(Shape::Disc(mouth, ring), Metal(mouth - glm::vec2(ring, 0), mouth + glm::vec2(ring, 0), s.trim, s.trimDark));
  canvas.Fill(Shape::Disc(mouth, ring * 0.84f), Paint::Radial(mouth, ring * 0.84f, Gradient{{0, Color::Rgb(0x0A0A12)}, {0.8f, Color::Rgb(0x1A1A28)},
                                                                                          {1, Color::Rgb(0x3A3A50)}}));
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
  const Skin s = SkinOf(std::clamp(skin, 1, SKINS));
  return {Base(s), Barrel(s), Cap(s)};
}

Raster CannonArt::Shadow() {
  Raster canvas(SIDE, SIDE);
  canvas.Fill(Shape::Ellipse(P(0.03f, -0.06f), {L(0.5f), L(0.47f)}), Color::Black().WithAlpha(0.45f));
  canvas.Blur(L(0.08f));
  return canvas;
}

Raster CannonArt::Flash() {
  Raster canvas(SIDE, SIDE);
  const glm::vec2 m = P(0, CannonArt::MOUTH_Y + 0.12f);
  canvas.Fill(Shape::Disc(m, L(0.36f)), Paint::Radial(m, L(0.36f), Gradient{{0, Color::Rgb(0xFFFFF0)}, {0.35f, Color::Rgb(0xFFE08A).WithAlpha(0.8f)},
                                                                          {1, Color::Rgb(0xFF8A2A).WithAlpha(0)}}));
  canvas.Fill(Shape::Star(m, L(0.34f), L(0.08f), 6), Color::Rgb(0xFFF2B0).WithAlpha(0.8f));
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
    outline.push_back(c + Polar(a, L(reach) * dice.Range(0.95f, 1.05f)));
  }
  const Shape shell = Shape::Polygon(outline);
  canvas.Fill(shell, Paint([&noise, c](glm::vec2 p) {
                const float f = noise.Fractal((p - c) / 22.0f, 3);
                return Color::Lerp(Color::Rgb(0xBDEBFF), Color::White(), f).WithAlpha(0.35f + 0.3f * f);
              }));
  for (int i = 0; i < 9; ++i) {
    const float a = dice.Range(0, 2 * PI);
    canvas.Fill(Shape::Polyline({c + Polar(a, L(0.1f)), c + Polar(a + dice.Range(-0.3f, 0.3f), L(0.35f)), c + Polar(a, L(0.55f))}, 2),
                Color::White().WithAlpha(0.7f), BlendOp::Atop);
  }
  canvas.Fill(shell.Subtract(shell.Grow(-4)), Color::Rgb(0x8AD8F8).WithAlpha(0.9f));
  return canvas;
}

}  // namespace engine
