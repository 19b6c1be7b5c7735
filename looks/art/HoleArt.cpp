#include "looks/art/HoleArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"

namespace engine {
namespace {
// Widths are tuned on a 240-pixel picture and scale with the painted size.
constexpr float HOLE_PX = HoleArt::PIXELS / 240.0f;
}  // namespace

Color HoleArt::RimColor(int stage) {
  // Red never falls along the way, so every stage is warmer than the one before.
  static const Gradient mood{{0, Color::Rgb(0x1E7BFF)},    {0.22f, Color::Rgb(0x2ACBB4)}, {0.42f, Color::Rgb(0x86DB3A)},
                             {0.62f, Color::Rgb(0xFFD21E)}, {0.8f, Color::Rgb(0xFF7A14)},  {1, Color::Rgb(0xFF1E1E)}};
  return mood.Sample(static_cast<float>(std::clamp(stage, 0, STAGES - 1)) / (STAGES - 1));
}

Raster HoleArt::Hole(int stage) {
  stage = std::clamp(stage, 0, STAGES - 1);
  const float k = static_cast<float>(stage) / (STAGES - 1);  // 0 calm .. 1 about to swallow
  const Color rim = RimColor(stage);
  Raster canvas(PIXELS, PIXELS);
  const glm::vec2 c = canvas.Center();
  const float r = RIM_RADIUS;
  // The glow around the rim gets wider and stronger as the chain comes near.
  const float glow = r + (16 + 20 * k) * HOLE_PX;
  canvas.Fill(Shape::Disc(c, glow), Paint::Radial(c, glow, Gradient{{0.6f, rim.WithAlpha(0.35f + 0.5f * k)},
                                                                   {1, rim.WithAlpha(0)}}));
  // The pit: darkening inwards, with a swirl of the rim's colour winding into it.
  const float pit = r - 6 * HOLE_PX;
  canvas.Fill(Shape::Disc(c, pit), Paint::Radial(c, pit, Gradient{{0, Color::Rgb(0x000000)}, {0.6f, Color::Rgb(0x080612)},
                                                                  {1, Color::Lerp(Color::Rgb(0x141028), rim, 0.25f)}}));
  const float arms = 3 + std::floor(k * 3);
  const float twist = 2.0f + 4.0f * k;
  const float strength = 0.18f + 0.55f * k;
  canvas.Fill(Shape::Disc(c, pit), Paint([=](glm::vec2 p) {
                const glm::vec2 d = (p - c) / pit;
                const float dist = glm::length(d);
                const float wave = std::cos(arms * std::atan2(d.y, d.x) + twist * std::log(std::max(dist, 0.05f)) * 3);
                const float band = std::clamp((wave - 0.3f) * 2.0f, 0.0f, 1.0f);
                return rim.WithAlpha(band * strength * std::clamp(dist * 1.4f, 0.0f, 1.0f));
              }),
              BlendOp::Over);
  // Teeth round the inside of the rim, growing with the danger.
  const int teeth = 14;
  const float length = (3 + 26 * k) * HOLE_PX;
  for (int i = 0; i < teeth; ++i) {
    const float a = 2 * PI * (static_cast<float>(i) + 0.5f) / teeth;
    const float half = PI / teeth * 0.7f;
    const Shape tooth = Shape::Polygon({c + Polar(a - half, pit + 2 * HOLE_PX), c + Polar(a, pit - length), c + Polar(a + half, pit + 2 * HOLE_PX)});
    canvas.Fill(tooth, Paint::Radial(c, pit, Gradient{{0.5f, Color::Rgb(0xFFF4E8)}, {1, Color::Rgb(0xB8AEA0)}}),
                BlendOp::Over, std::min(1.0f, 0.25f + k * 2));
  }
  // Stone rim, then its glowing inner edge.
  const Noise noise(9);
  canvas.Fill(Shape::Ring(c, r, 18 * HOLE_PX), Paint([&noise, c, r](glm::vec2 p) {
                const glm::vec2 d = p - c;
                const float shade = std::clamp(0.5f - d.y / (2.2f * r) - d.x / (4 * r), 0.0f, 1.0f);
                const float grain = noise.Fractal(d / (9.0f * HOLE_PX), 3);
                return Color::Lerp(Color::Rgb(0x2A2838), Color::Rgb(0x8A86A0), shade * 0.7f + grain * 0.3f);
              }));
  canvas.Fill(Shape::Ring(c, r - 8 * HOLE_PX, 5 * HOLE_PX), rim, BlendOp::Over, 0.7f + 0.3f * k, 1.5f * HOLE_PX);
  canvas.Fill(Shape::Ring(c, r + 9 * HOLE_PX, 2.5f * HOLE_PX), rim, BlendOp::Over, 0.35f + 0.5f * k);
  // Warning notches on the rim light up one by one.
  const int lit = static_cast<int>(std::lround(k * 10));
  for (int i = 0; i < 10; ++i) {
    const float a = -PI / 2 + 2 * PI * static_cast<float>(i) / 10;
    const glm::vec2 at = c + Polar(a, r + HOLE_PX);
    canvas.Fill(Shape::Disc(at, 3.5f * HOLE_PX), i < lit ? rim : Color::Rgb(0x1A1826));
    if (i < lit) canvas.Fill(Shape::Disc(at, 1.5f * HOLE_PX), Color::White().WithAlpha(0.8f));
  }
  return canvas;
}

}  // namespace engine
