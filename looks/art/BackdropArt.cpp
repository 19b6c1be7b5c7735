#include "looks/art/BackdropArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"

namespace engine {
namespace {

constexpr float W = BackdropArt::WIDTH, H = BackdropArt::HEIGHT;

// Soft layers (washes, grain, blotches, the vignette) are painted at a quarter of the
// design size and scaled up: they have no detail to lose and cost a sixteenth as much.
// Points and sizes are given in design pixels; `Scale` maps them onto either canvas.
constexpr int SOFT_DIVISOR = 4;
float Scale(const Raster& canvas) { return static_cast<float>(canvas.Width()) / W; }

void Wash(Raster& soft, glm::vec2 from, glm::vec2 to, Gradient gradient) {
  const float s = Scale(soft);
  soft.FillAll(Paint::Linear(from * s, to * s, std::move(gradient)));
}

// Darkens the corners so the eye stays on the middle of the field.
void Vignette(Raster& soft, float strength) {
  const float s = Scale(soft);
  const float diagonal = std::hypot(W, H);
  soft.FillAll(Paint::Radial(glm::vec2(W / 2, H / 2) * s, 0.5f * diagonal * s,
                             Gradient{{0.55f, Color::Black().WithAlpha(0)}, {1, Color::Black().WithAlpha(strength)}},
                             {W / diagonal * 1.25f, H / diagonal * 1.05f}));
}

// Large soft blotches of `color`, for light and shade across the ground.
void Blotches(Raster& soft, std::uint32_t seed, int count, float minR, float maxR, const Color& color) {
  const float s = Scale(soft);
  ArtDice dice(seed);
  for (int i = 0; i < count; ++i) {
    const glm::vec2 at = glm::vec2(dice.Range(-40, W + 40), dice.Range(-40, H + 40)) * s;
    const float r = dice.Range(minR, maxR) * s;
    soft.Fill(Shape::Ellipse(at, {r, r * dice.Range(0.6f, 1.0f)}), Paint::Radial(at, r, Gradient{{0, color}, {1, color.WithAlpha(0)}}));
  }
}

// Value-noise mottling that shades the ground up and down.
void Grain(Raster& soft, std::uint32_t seed, float scale, const Color& dark, const Color& light) {
  const Noise noise(seed);
  const float cell = scale * Scale(soft);
  soft.FillAll(Paint([&noise, cell, dark, light](glm::vec2 p) {
    const float n = noise.Fractal(p / cell, 2);
    return n < 0.5f ? dark.WithAlpha(dark.a * (0.5f - n) * 2) : light.WithAlpha(light.a * (n - 0.5f) * 2);
  }));
}

void MeadowSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.3f, H}, Gradient{{0, Color::Rgb(0x7CB85A)}, {0.5f, Color::Rgb(0x5E9E48)}, {1, Color::Rgb(0x467E3C)}});
  Grain(soft, 3, 90, Color::Rgb(0x2E5A2A).WithAlpha(0.35f), Color::Rgb(0xB8E07A).WithAlpha(0.25f));
  Blotches(soft, 4, 10, 120, 260, Color::Rgb(0x9ACD6A).WithAlpha(0.25f));
  Vignette(soft, 0.45f);
}

void MeadowDetail(Raster& canvas) {
  // Tufts of grass and small flowers.
  ArtDice dice(5);
  for (int i = 0; i < 220; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const float len = dice.Range(8, 16);
    for (int k = -1; k <= 1; ++k)
      canvas.Fill(Shape::Line(at, at + glm::vec2(static_cast<float>(k) * len * 0.35f, -len), 2.2f),
                  Color::Rgb(0x3E7A34).WithAlpha(0.5f));
  }
  const Color petals[3] = {Color::Rgb(0xFFF6F0), Color::Rgb(0xFFD6E8), Color::Rgb(0xFFE680)};
  for (int i = 0; i < 70; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const Color petal = petals[i % 3].WithAlpha(0.85f);
    const float r = dice.Range(3.5f, 6);
    for (int k = 0; k < 5; ++k) {
      const float a = 2 * PI * static_cast<float>(k) / 5;
      canvas.Fill(Shape::Disc(at + r * glm::vec2(std::cos(a), std::sin(a)), r * 0.75f), petal);
    }
    canvas.Fill(Shape::Disc(at, r * 0.6f), Color::Rgb(0xF2A81E));
  }
}

void DesertSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.4f, H}, Gradient{{0, Color::Rgb(0xE8C890)}, {0.55f, Color::Rgb(0xD8AE6E)}, {1, Color::Rgb(0xBE8E54)}});
  // Wind ripples: bands bent by noise.
  const Noise noise(12);
  const float s = Scale(soft);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    const glm::vec2 q = p / s;
    const float bend = noise.Fractal(q / 260.0f, 2) * 60;
    const float wave = std::sin((q.y + bend + q.x * 0.25f) / 14.0f);
    return wave > 0 ? Color::Rgb(0xFFF0C8).WithAlpha(0.16f * wave) : Color::Rgb(0x8A5A2A).WithAlpha(-0.14f * wave);
  }));
  Blotches(soft, 13, 8, 150, 300, Color::Rgb(0xA0703E).WithAlpha(0.2f));
  Vignette(soft, 0.4f);
}

void DesertDetail(Raster& canvas) {
  ArtDice dice(14);
  for (int i = 0; i < 40; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const float r = dice.Range(4, 11);
    canvas.Fill(Shape::Ellipse(at + glm::vec2(2, 3), {r * 1.2f, r * 0.8f}), Color::Rgb(0x6A4420).WithAlpha(0.3f));
    canvas.Fill(Shape::Ellipse(at, {r * 1.2f, r * 0.8f}),
                Paint::Linear(at - glm::vec2(r), at + glm::vec2(r), Gradient(Color::Rgb(0xC8B8A0), Color::Rgb(0x7A6A58))));
  }
}

void OceanSoft(Raster& soft) {
  Wash(soft, {0, 0}, {0, H}, Gradient{{0, Color::Rgb(0x2A8AA8)}, {0.5f, Color::Rgb(0x1E6E96)}, {1, Color::Rgb(0x174E7A)}});
  // Caustics: the bright net of light that waves throw on a sea floor.
  const Noise noise(21);
  const float s = Scale(soft);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    const glm::vec2 d = p / s;
    const glm::vec2 q = d / 70.0f + glm::vec2(noise.Value(d / 160.0f), noise.Value(d / 160.0f + glm::vec2(9, 4))) * 1.2f;
    return Color::Rgb(0xA8F0FF).WithAlpha(std::clamp((noise.Cellular(q) - 0.55f) * 1.1f, 0.0f, 0.28f));
  }));
  Blotches(soft, 22, 7, 160, 320, Color::Rgb(0x0E3A60).WithAlpha(0.3f));
  Vignette(soft, 0.45f);
}

void OceanDetail(Raster& canvas) {
  ArtDice dice(23);
  for (int i = 0; i < 45; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const float r = dice.Range(3, 9);
    canvas.Fill(Shape::Ring(at, r, 1.6f), Color::White().WithAlpha(0.35f));
    canvas.Fill(Shape::Disc(at + glm::vec2(-r * 0.35f, -r * 0.35f), r * 0.25f), Color::White().WithAlpha(0.5f));
  }
}

const glm::vec2 MOON(W * 0.82f, H * 0.1f);

void NightSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.2f, H}, Gradient{{0, Color::Rgb(0x2A2A66)}, {0.5f, Color::Rgb(0x22205A)}, {1, Color::Rgb(0x1A1440)}});
  Blotches(soft, 31, 6, 200, 380, Color::Rgb(0x6A3A9A).WithAlpha(0.22f));
  Blotches(soft, 32, 5, 160, 300, Color::Rgb(0x2A6A9A).WithAlpha(0.18f));
  const float s = Scale(soft);
  soft.Fill(Shape::Disc(MOON * s, 220 * s), Paint::Radial(MOON * s, 220 * s, Gradient(Color::Rgb(0xFFF4D0).WithAlpha(0.25f),
                                                                                    Color::Rgb(0xFFF4D0).WithAlpha(0))));
  Vignette(soft, 0.5f);
}

void NightDetail(Raster& canvas) {
  ArtDice dice(33);
  for (int i = 0; i < 160; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    canvas.Fill(Shape::Disc(at, dice.Range(0.8f, 2.2f)), Color::White().WithAlpha(dice.Range(0.35f, 0.9f)));
  }
  for (int i = 0; i < 10; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const float r = dice.Range(7, 12);
    canvas.Fill(Shape::Disc(at, r * 1.6f), Paint::Radial(at, r * 1.6f, Gradient(Color::Rgb(0xBFD8FF).WithAlpha(0.35f),
                                                                              Color::Rgb(0xBFD8FF).WithAlpha(0))));
    canvas.Fill(Shape::Star(at, r, r * 0.15f, 4), Color::White().WithAlpha(0.85f));
  }
  canvas.Fill(Shape::Disc(MOON, 46), Color::Rgb(0xFFF6DA).WithAlpha(0.9f));
  canvas.Fill(Shape::Disc(MOON + glm::vec2(14, -8), 40), Color::Rgb(0xE8DFC0).WithAlpha(0.35f), BlendOp::Atop);
}

void CandySoft(Raster& soft) {
  Wash(soft, {0, 0}, {W, H}, Gradient{{0, Color::Rgb(0xF2A6C8)}, {0.5f, Color::Rgb(0xD886B8)}, {1, Color::Rgb(0xA868A8)}});
  // Soft diagonal stripes, like a candy wrapper.
  const float s = Scale(soft);
  soft.FillAll(Paint([s](glm::vec2 p) {
    const float wave = std::sin((p.x + p.y) / (38.0f * s));
    return Color::White().WithAlpha(std::clamp((wave - 0.3f) * 0.6f, 0.0f, 0.09f));
  }));
  Blotches(soft, 42, 8, 140, 260, Color::White().WithAlpha(0.12f));
  Vignette(soft, 0.35f);
}

void CandyDetail(Raster& canvas) {
  ArtDice dice(41);
  const Color sprinkles[4] = {Color::Rgb(0xFFF6A0), Color::Rgb(0x9AF0E0), Color::Rgb(0xFFFFFF), Color::Rgb(0xB8A8FF)};
  for (int i = 0; i < 120; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    canvas.Fill(Shape::RotatedBox(at, {14, 5}, dice.Range(0, PI), 2.5f), sprinkles[i % 4].WithAlpha(0.75f));
  }
}

}  // namespace

const std::vector<std::string>& BackdropArt::Themes() {
  static const std::vector<std::string> themes{"meadow", "desert", "ocean", "night", "candy"};
  return themes;
}

bool BackdropArt::IsTheme(std::string_view theme) {
  return std::find(Themes().begin(), Themes().end(), theme) != Themes().end();
}

Raster BackdropArt::Backdrop(std::string_view theme) {
  using Painter = void (*)(Raster&);
  Painter soft = MeadowSoft, detail = MeadowDetail;
  if (theme == "desert") soft = DesertSoft, detail = DesertDetail;
  else if (theme == "ocean") soft = OceanSoft, detail = OceanDetail;
  else if (theme == "night") soft = NightSoft, detail = NightDetail;
  else if (theme == "candy") soft = CandySoft, detail = CandyDetail;
  Raster base(WIDTH / SOFT_DIVISOR, HEIGHT / SOFT_DIVISOR);
  soft(base);
  Raster canvas = base.Resized(WIDTH, HEIGHT);
  detail(canvas);
  return canvas;
}

}  // namespace engine
