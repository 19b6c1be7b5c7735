/*
 * Paints the game-field backdrop for a named theme, in two passes. A theme's soft painter lays a
 * gradient wash over a quarter-size raster, adds translucent layers such as noise and blotches,
 * and ends with a vignette, so the corner darkening falls on all of them. That raster is enlarged
 * to full size, and the theme's detail painter then draws small crisp shapes on it, which would
 * blur if they went in before the enlargement. Nothing is kept between calls except constants:
 * positions used by both passes, such as the moon, the planet and the slab size, must stay shared
 * or glow and object drift apart.
 */
#include "looks/art/BackdropArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"

namespace engine {
namespace {

// Float copies of the design size, so that expressions such as W / 2 or W / diagonal don't fall
// into integer division.
constexpr float W = BackdropArt::WIDTH, H = BackdropArt::HEIGHT;

// Soft layers (washes, grain, blotches, the vignette) are painted at a quarter of the
// design size and scaled up: they have no detail to lose and cost a sixteenth as much.
// Points and sizes are given in design pixels; `Scale` maps them onto either canvas.
constexpr int SOFT_DIVISOR = 4;
// Judged by width alone, so a canvas must keep the design's proportions. The full canvas gives 1
// and the quarter-size one 0.25, which puts design x = 400 at soft x = 100.
float Scale(const Raster& canvas) { return static_cast<float>(canvas.Width()) / W; }

// `from` and `to` are design points, scaled here. Each soft painter calls this first, as the
// ground that its translucent layers tint.
void Wash(Raster& soft, glm::vec2 from, glm::vec2 to, Gradient gradient) {
  const float s = Scale(soft);
  soft.FillAll(Paint::Linear(from * s, to * s, std::move(gradient)));
}

// Darkens the corners so the eye stays on the middle of the field.
void Vignette(Raster& soft, float strength) {
  const float s = Scale(soft);
  const float diagonal = std::hypot(W, H);
  // The diagonal cancels out: 0.5 * diagonal times the last two factors comes to 0.625 W across
  // and 0.525 H down. The black stays fully clear up to 0.55 of the way out, then ramps up to
  // `strength`.
  soft.FillAll(Paint::Radial(glm::vec2(W / 2, H / 2) * s, 0.5f * diagonal * s,
                             Gradient{{0.55f, Color::Black().WithAlpha(0)}, {1, Color::Black().WithAlpha(strength)}},
                             {W / diagonal * 1.25f, H / diagonal * 1.05f}));
}

// Large soft blotches of `color`, for light and shade across the ground.
void Blotches(Raster& soft, std::uint32_t seed, int count, float minR, float maxR, const Color& color) {
  const float s = Scale(soft);
  ArtDice dice(seed);
  for (int i = 0; i < count; ++i) {
    // Centres may fall up to 40 design pixels outside the field, so some blotches are cut off by
    // the edge instead of all sitting neatly inside it.
    const glm::vec2 at = glm::vec2(dice.Range(-40, W + 40), dice.Range(-40, H + 40)) * s;
    const float r = dice.Range(minR, maxR) * s;
    soft.Fill(Shape::Ellipse(at, {r, r * dice.Range(0.6f, 1.0f)}), Paint::Radial(at, r, Gradient{{0, color}, {1, color.WithAlpha(0)}}));
  }
}

// Value-noise mottling that shades the ground up and down.
void Grain(Raster& soft, std::uint32_t seed, float scale, const Color& dark, const Color& light) {
  const Noise noise(seed);
  // The cell size shrinks with the canvas, so `scale` stays a size in design pixels.
  const float cell = scale * Scale(soft);
  // The noise is captured by reference, here and in the other painters, so the Paint must not
  // outlive the function that made it; it is handed straight to FillAll as a temporary.
  soft.FillAll(Paint([&noise, cell, dark, light](glm::vec2 p) {
    const float n = noise.Fractal(p / cell, 2);
    // Both tints fade to nothing at n = 0.5, so they meet without an edge. At n = 0.25 the ground
    // gets half of dark's alpha, and at n = 0.75 half of light's.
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
  // The tufts and the flowers below draw from the same dice, so changing a count or adding a draw
  // here moves every flower as well.
  for (int i = 0; i < 220; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const float len = dice.Range(8, 16);
    // Three blades fan out from one root. With len = 10 their tips lie at x -3.5, 0 and 3.5, all
    // 10 above the root, since y grows downwards.
    for (int k = -1; k <= 1; ++k)
      canvas.Fill(Shape::Line(at, at + glm::vec2(static_cast<float>(k) * len * 0.35f, -len), 2.2f),
                  Color::Rgb(0x3E7A34).WithAlpha(0.5f));
  }
  const Color petals[3] = {Color::Rgb(0xFFF6F0), Color::Rgb(0xFFD6E8), Color::Rgb(0xFFE680)};
  for (int i = 0; i < 70; ++i) {
    const glm::vec2 at(dice.Range(0, W), dice.Range(0, H));
    const Color petal = petals[i % 3].WithAlpha(0.85f);
    const float r = dice.Range(3.5f, 6);
    // Five petals, 72 degrees apart, each reaching from 0.25 r to 1.75 r from the middle.
    // Neighbours overlap, as their centres are about 1.18 r apart and each is 1.5 r wide.
    for (int k = 0; k < 5; ++k) {
      const float a = 2 * PI * static_cast<float>(k) / 5;
      canvas.Fill(Shape::Disc(at + r * glm::vec2(std::cos(a), std::sin(a)), r * 0.75f), petal);
    }
    // Painted after the petals, to cover the place where they run together.
    canvas.Fill(Shape::Disc(at, r * 0.6f), Color::Rgb(0xF2A81E));
  }
}

void DesertSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.4f, H}, Gradient{{0, Color::Rgb(0xE8C890)}, {0.55f, Color::Rgb(0xD8AE6E)}, {1, Color::Rgb(0xBE8E54)}});
  // Wind ripples: bands bent by noise.
  const Noise noise(12);
  const float s = Scale(soft);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    // Back to design pixels, so the constants below don't depend on the size of the canvas.
    const glm::vec2 q = p / s;
    const float bend = noise.Fractal(q / 260.0f, 2) * 60;
    // One ripple repeats about every 88 design pixels down (2 pi * 14). The x term tilts the
    // bands, by one pixel up for every four across, and `bend` makes them wander.
    const float wave = std::sin((q.y + bend + q.x * 0.25f) / 14.0f);
    // In the troughs `wave` is negative, so the minus sign is what makes that alpha positive: a
    // wave of -0.5 gives 0.07.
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
    // The shadow is the same ellipse slipped down and to the right, painted before the stone so
    // that only its lower right rim shows. It agrees with the stone's gradient, which is light at
    // the top left.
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
    // Cells of 70 design pixels, pushed about by slower noise so the net looks fluid instead of
    // regular. The second sample is taken at an offset of (9, 4); without it x and y would shift
    // by the same amount and the net would only slide along a diagonal.
    const glm::vec2 q = d / 70.0f + glm::vec2(noise.Value(d / 160.0f), noise.Value(d / 160.0f + glm::vec2(9, 4))) * 1.2f;
    // Nothing shows until the cellular value passes 0.55, and the cap of 0.28 is reached at about
    // 0.8. A value of 0.75 gives 0.22.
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
    // The highlight sits about half a radius up and to the left, and being 0.25 r in size it stays
    // within the ring.
    canvas.Fill(Shape::Disc(at + glm::vec2(-r * 0.35f, -r * 0.35f), r * 0.25f), Color::White().WithAlpha(0.5f));
  }
}

// Used by both night passes: the soft one centres the halo on it and the detail one the moon
// itself.
const glm::vec2 MOON(W * 0.82f, H * 0.1f);

void NightSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.2f, H}, Gradient{{0, Color::Rgb(0x2A2A66)}, {0.5f, Color::Rgb(0x22205A)}, {1, Color::Rgb(0x1A1440)}});
  Blotches(soft, 31, 6, 200, 380, Color::Rgb(0x6A3A9A).WithAlpha(0.22f));
  Blotches(soft, 32, 5, 160, 300, Color::Rgb(0x2A6A9A).WithAlpha(0.18f));
  const float s = Scale(soft);
  // Unlike the helpers above, a direct Fill on the soft canvas has to scale its own centre and
  // radius. The glow reaches zero alpha exactly at the disc's rim, so no edge is seen.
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
    // The glow goes down before the star, or it would veil the star's points.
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
    // x + y is constant along a diagonal, which is what slants the stripes. They repeat about
    // every 239 design pixels across (2 pi * 38).
    const float wave = std::sin((p.x + p.y) / (38.0f * s));
    // Stripes start at a wave of 0.3 and hit the 0.09 cap at 0.45, so they have flat tops with
    // short soft edges and clear gaps between them.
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
    // Half a turn covers every direction, because a box turned by PI looks the same. The last size
    // is half the box's height, which rounds its ends fully.
    canvas.Fill(Shape::RotatedBox(at, {14, 5}, dice.Range(0, PI), 2.5f), sprinkles[i % 4].WithAlpha(0.75f));
  }
}

// How far a point lies out from the field's calm middle, where the chains and the cannon
// play: 0 inside a tall oval, rising to 1 towards the edges. Busy detail keeps to the outskirts.
float Outskirts(glm::vec2 p) {
  // Distances are measured in half-fields: 0 at the centre, 1 at the middle of a side, about 1.41
  // in a corner.
  const glm::vec2 d = (p - glm::vec2(W / 2, H / 2)) / glm::vec2(W * 0.5f, H * 0.5f);
  // Calm up to 0.62 and full from 1.07 on. The middle of a side therefore gets (1 - 0.62) / 0.45,
  // about 0.84, and only the areas near the corners reach 1.
  return std::clamp((std::hypot(d.x, d.y) - 0.62f) / 0.45f, 0.0f, 1.0f);
}

// A design point for a busy piece, drawn again until it lies at least `least` out in the
// outskirts (the last draw stands after a few dozen misses).
glm::vec2 OutskirtPoint(ArtDice& dice, float least) {
  glm::vec2 at(0);
  // The cap keeps the loop finite whatever `least` is; above 1 no point could ever pass. The
  // number of draws used varies, so changing `least` at one call also moves whatever is drawn
  // later from the same dice.
  for (int tries = 0; tries < 48; ++tries) {
    at = glm::vec2(dice.Range(0, W), dice.Range(0, H));
    if (Outskirts(at) >= least) break;
  }
  return at;
}

// The same oval, on the soft canvas.
float SoftOutskirts(glm::vec2 p, float s) { return Outskirts(p / s); }

void ForestSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.25f, H}, Gradient{{0, Color::Rgb(0x4A7A52)}, {0.5f, Color::Rgb(0x3A6646)}, {1, Color::Rgb(0x2C5038)}});
  Grain(soft, 51, 70, Color::Rgb(0x1A3224).WithAlpha(0.4f), Color::Rgb(0x8AB878).WithAlpha(0.18f));
  // Shafts of light slanting down through the canopy from the top left.
  const float s = Scale(soft);
  soft.FillAll(Paint([s](glm::vec2 p) {
    const glm::vec2 q = p / s;
    // Distance across the shafts. It stays the same when moving about 0.36 right for each pixel
    // down, which gives the shafts their slant.
    const float across = q.x * 0.94f - q.y * 0.34f;
    // Two sines of different period make the shafts uneven in strength. Negative products are cut
    // to 0 before squaring, since the square would otherwise turn them into extra shafts. Squaring
    // narrows the bright part.
    const float shaft = std::pow(std::max(0.0f, std::sin(across / 46.0f) * std::sin(across / 131.0f)), 2.0f);
    // Full strength over the top fifth of the field, then fading to 0.2 of it at the bottom edge.
    return Color::Rgb(0xE8F4B0).WithAlpha(0.14f * shaft * std::clamp(1.2f - q.y / H, 0.0f, 1.0f));
  }));
  Blotches(soft, 52, 9, 110, 230, Color::Rgb(0xB8D890).WithAlpha(0.16f));
  Vignette(soft, 0.55f);
}

// A fern frond: a curved stem with leaflets shrinking towards its tip.
void Frond(Raster& canvas, glm::vec2 root, float angle, float length, float bend, const Color& color) {
  std::vector<glm::vec2> stem;
  constexpr int STEPS = 12;
  for (int k = 0; k <= STEPS; ++k) {
    const float t = static_cast<float>(k) / STEPS;
    const float a = angle + bend * t;
    // The stem is walked in equal steps, each turned a little further, so its total length stays
    // `length` however strong the bend. The first point is the root itself.
    const glm::vec2 at = stem.empty() ? root : stem.back() + glm::vec2(std::cos(a), std::sin(a)) * (length / STEPS);
    stem.push_back(at);
  }
  canvas.Fill(Shape::Polyline(stem, 3), color);
  // Starts at 1 and stops before the last point, leaving the root and the tip bare. `stem` must
  // hold STEPS + 1 points for the index below.
  for (int k = 1; k < STEPS; ++k) {
    const float t = static_cast<float>(k) / STEPS;
    const float a = angle + bend * t;
    // For a frond of length 100 the leaflets shrink from about 15 at k = 1 to about 4 at k = 11.
    const float leaf = length * 0.16f * (1 - t * 0.8f);
    for (const float side : {-1.0f, 1.0f}) {
      const float la = a + side * 1.05f;
      // Each leaflet leans about 60 degrees off the stem. Its centre is moved out by half its
      // length so that its inner end rests on the stem.
      const glm::vec2 centre = stem[static_cast<std::size_t>(k)] + glm::vec2(std::cos(la), std::sin(la)) * leaf * 0.5f;
      canvas.Fill(Shape::RotatedBox(centre, {leaf, leaf * 0.38f}, la, leaf * 0.19f), color);
    }
  }
}

void ForestDetail(Raster& canvas) {
  ArtDice dice(53);
  // Ferns growing in from the left and right edges.
  for (int i = 0; i < 14; ++i) {
    // Even numbers grow from the left edge and odd ones from the right, seven on each side. Roots
    // may lie up to 30 pixels outside the field.
    const bool left = i % 2 == 0;
    const glm::vec2 root(left ? dice.Range(-30, 10) : dice.Range(W - 10, W + 30), dice.Range(0, H));
    const float angle = (left ? 0.0f : PI) + dice.Range(-0.6f, 0.6f);
    // The signs differ so that both sides curl upwards: a negative turn lifts a frond heading
    // right, a positive one lifts a frond heading left.
    const float bend = (left ? -1.0f : 1.0f) * dice.Range(0.3f, 0.8f);
    const Color leaf = Color::Lerp(Color::Rgb(0x1E4A2C), Color::Rgb(0x4E8A48), dice.Range(0, 1)).WithAlpha(0.75f);
    Frond(canvas, root, angle, dice.Range(90, 150), bend, leaf);
  }
  // Fallen leaves and moss dots, out of the middle.
  const Color fallen[3] = {Color::Rgb(0xC88A3A), Color::Rgb(0xA85A2E), Color::Rgb(0xD8B84A)};
  for (int i = 0; i < 46; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.3f);
    const float r = dice.Range(6, 11);
    const float a = dice.Range(0, PI);
    canvas.Fill(Shape::RotatedBox(at + glm::vec2(1.5f, 2.5f), {r * 2, r * 0.9f}, a, r * 0.45f), Color::Rgb(0x102010).WithAlpha(0.3f));
    canvas.Fill(Shape::RotatedBox(at, {r * 2, r * 0.9f}, a, r * 0.45f), fallen[i % 3].WithAlpha(0.8f));
    // The vein runs r each way along the leaf's angle, which is the full length of the 2 r box.
    canvas.Fill(Shape::Line(at - glm::vec2(std::cos(a), std::sin(a)) * r, at + glm::vec2(std::cos(a), std::sin(a)) * r, 1.2f),
                Color::Rgb(0x5A3A1A).WithAlpha(0.5f));
  }
  for (int i = 0; i < 90; ++i)
    canvas.Fill(Shape::Disc(OutskirtPoint(dice, 0.15f), dice.Range(1.5f, 3.5f)), Color::Rgb(0x9AD070).WithAlpha(0.45f));
}

void SnowSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.3f, H}, Gradient{{0, Color::Rgb(0x98B0CA)}, {0.5f, Color::Rgb(0x8098B6)}, {1, Color::Rgb(0x6A82A2)}});
  Grain(soft, 61, 110, Color::Rgb(0x3E5478).WithAlpha(0.28f), Color::Rgb(0xF0F6FF).WithAlpha(0.22f));
  // Drifts heaped against the edges, bright on the outskirts only.
  const float s = Scale(soft);
  const Noise noise(62);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    // Zero over the calm middle whatever the noise says. Further out the noise varies the height
    // of the drift but always leaves at least the 0.6 share.
    const float drift = SoftOutskirts(p, s) * (0.6f + 0.4f * noise.Fractal(p / (140.0f * s), 2));
    // Squaring gives the drifts a gentle inner edge: a drift of 0.5 gets about 0.1 alpha, a
    // quarter of the full 0.42.
    return Color::Rgb(0xF4F8FF).WithAlpha(0.42f * drift * drift);
  }));
  Blotches(soft, 63, 7, 150, 280, Color::Rgb(0xD8E6F6).WithAlpha(0.14f));
  Vignette(soft, 0.35f);
}

// A six-armed snowflake with a pair of twigs on each arm.
void Snowflake(Raster& canvas, glm::vec2 at, float r, float turn, const Color& color) {
  // The floor takes effect for flakes with r under 10, whose arms would otherwise be too thin to
  // read.
  const float width = std::max(1.2f, r * 0.12f);
  for (int k = 0; k < 6; ++k) {
    const float a = turn + PI * static_cast<float>(k) / 3;
    const glm::vec2 arm(std::cos(a), std::sin(a));
    canvas.Fill(Shape::Line(at, at + arm * r, width), color);
    // Twigs start 0.55 r out and lean about 46 degrees off the arm. Their tips come to about 0.79
    // r along it, so the arm's own tip stays the furthest point.
    const glm::vec2 fork = at + arm * (r * 0.55f);
    for (const float side : {-0.8f, 0.8f})
      canvas.Fill(Shape::Line(fork, fork + glm::vec2(std::cos(a + side), std::sin(a + side)) * (r * 0.35f), width), color);
  }
}

void SnowDetail(Raster& canvas) {
  ArtDice dice(64);
  for (int i = 0; i < 26; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.35f);
    Snowflake(canvas, at, dice.Range(8, 17), dice.Range(0, PI), Color::White().WithAlpha(dice.Range(0.45f, 0.75f)));
  }
  // Falling snow: small soft flakes, fewer towards the middle.
  for (int i = 0; i < 140; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.05f);
    canvas.Fill(Shape::Disc(at, dice.Range(1.2f, 3.2f)), Color::White().WithAlpha(dice.Range(0.35f, 0.7f)), BlendOp::Over, 1, 1.5f);
  }
  // Glints of ice on the drifts.
  for (int i = 0; i < 16; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.6f);
    canvas.Fill(Shape::Star(at, dice.Range(4, 7), 0.9f, 4), Color::White().WithAlpha(0.85f));
  }
}

void VolcanoSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.2f, H}, Gradient{{0, Color::Rgb(0x544240)}, {0.5f, Color::Rgb(0x463634)}, {1, Color::Rgb(0x382A2A)}});
  Grain(soft, 71, 60, Color::Rgb(0x1A1212).WithAlpha(0.4f), Color::Rgb(0x8A7268).WithAlpha(0.2f));
  // Cracks of glowing lava in the rock: the thin ridges of bent noise, out on the outskirts only.
  const Noise noise(72);
  const float s = Scale(soft);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    const glm::vec2 d = p / s;
    const glm::vec2 q = d / 120.0f + glm::vec2(noise.Value(d / 260.0f), noise.Value(d / 260.0f + glm::vec2(5, 7))) * 0.8f;
    // Highest where the noise crosses 0.5, which happens along thin winding lines.
    const float ridge = 1 - std::abs(noise.Fractal(q, 2) * 2 - 1);
    // The high power leaves just the crest: a ridge of 0.9 gives about 0.23 and one of 0.6 under
    // 0.001. `d` is already in design pixels, so this calls Outskirts and not SoftOutskirts.
    const float crack = std::pow(ridge, 14.0f) * Outskirts(d);
    // One value drives both colour and alpha, so cracks are dim red at their edges and bright
    // orange at the core.
    return Color::Lerp(Color::Rgb(0xC8401A), Color::Rgb(0xFFB040), crack).WithAlpha(0.8f * crack);
  }));
  // The heat from below, rising in the bottom corners.
  for (const glm::vec2 at : {glm::vec2(-40, H + 40), glm::vec2(W + 40, H + 20), glm::vec2(W + 60, -40)})
    soft.Fill(Shape::Disc(at * s, 320 * s),
              Paint::Radial(at * s, 320 * s, Gradient(Color::Rgb(0xE05A20).WithAlpha(0.3f), Color::Rgb(0xE05A20).WithAlpha(0))));
  Vignette(soft, 0.45f);
}

void VolcanoDetail(Raster& canvas) {
  ArtDice dice(73);
  // Basalt boulders along the edges, lit red from the cracks beneath.
  for (int i = 0; i < 22; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.55f);
    const glm::vec2 radii(dice.Range(12, 26), dice.Range(9, 18));
    const Shape rock = Shape::Ellipse(at, radii);
    canvas.Fill(Shape::Ellipse(at + glm::vec2(3, 4), radii), Color::Rgb(0x100808).WithAlpha(0.4f));
    canvas.Fill(rock, Paint::Linear(at - radii, at + radii, Gradient(Color::Rgb(0x5A4C4A), Color::Rgb(0x221A1A))));
    // Taking away the same ellipse raised by a quarter of its height leaves a crescent along the
    // underside. With radii.y = 16 it is 4 pixels thick at the bottom.
    canvas.Fill(rock.Subtract(Shape::Ellipse(at - glm::vec2(0, radii.y * 0.25f), radii)), Color::Rgb(0xFF7A30).WithAlpha(0.5f));
    canvas.Fill(Shape::Ellipse(at - glm::vec2(radii.x * 0.25f, radii.y * 0.45f), radii * glm::vec2(0.4f, 0.22f)),
                Color::Rgb(0xB8A8A0).WithAlpha(0.35f));
  }
  // Embers drifting up, with a glow round each.
  for (int i = 0; i < 60; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.2f);
    const float r = dice.Range(1.5f, 3.5f);
    canvas.Fill(Shape::Disc(at, r * 3), Paint::Radial(at, r * 3, Gradient(Color::Rgb(0xFF8A30).WithAlpha(0.35f), Color::Rgb(0xFF8A30).WithAlpha(0))));
    canvas.Fill(Shape::Disc(at, r), Color::Rgb(0xFFD070).WithAlpha(0.9f));
  }
}

// The temple floor's slabs: rows of stones, every other row shifted by half a stone.
constexpr float SLAB_W = 120, SLAB_H = 80;

void TempleSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.35f, H}, Gradient{{0, Color::Rgb(0xA09A7E)}, {0.5f, Color::Rgb(0x8C866C)}, {1, Color::Rgb(0x726C56)}});
  // Each slab a little lighter or darker than its neighbours.
  const Noise noise(81);
  const float s = Scale(soft);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    const glm::vec2 q = p / s;
    const int row = static_cast<int>(std::floor(q.y / SLAB_H));
    // Odd rows shift by 60, so their slabs change at x = 60, 180 and so on. TempleDetail draws its
    // seams by the same rule, and the two must be changed together or the shading won't line up
    // with the grout.
    const int column = static_cast<int>(std::floor((q.x + (row % 2 ? SLAB_W / 2 : 0)) / SLAB_W));
    // The hash depends only on the slab's column and row, so every pixel of a slab gets the same
    // shade.
    const float shade = noise.Hash(column, row) - 0.5f;
    return shade > 0 ? Color::Rgb(0xE8E0C0).WithAlpha(0.16f * shade) : Color::Rgb(0x3A3424).WithAlpha(-0.22f * shade);
  }));
  Grain(soft, 82, 40, Color::Rgb(0x4A4430).WithAlpha(0.22f), Color::Rgb(0xD8D0B0).WithAlpha(0.12f));
  // Moss creeping in at the edges.
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    // The oval multiplies the noise, so the calm middle falls below the threshold of 0.3 and stays
    // bare. A product of 0.6 gives 0.42 alpha, and the cap of 0.5 is met at about 0.66.
    const float moss = SoftOutskirts(p, s) * noise.Fractal(p / (60.0f * s) + glm::vec2(20, 3), 2);
    return Color::Rgb(0x4E7A3A).WithAlpha(std::clamp((moss - 0.3f) * 1.4f, 0.0f, 0.5f));
  }));
  Vignette(soft, 0.45f);
}

// A carved border of interlocking hooks running down one edge.
void Meander(Raster& canvas, float x, float width) {
  const Color groove = Color::Rgb(0x3A3424).WithAlpha(0.45f), lit = Color::Rgb(0xF0E8C8).WithAlpha(0.22f);
  // The hook is laid out on a grid of four units by four; a width of 44 makes a unit 11.
  const float u = width / 4;
  canvas.Fill(Shape::Box({x, 0, width, H}), Color::Rgb(0x5A5440).WithAlpha(0.25f));
  // Starts one unit above the top and runs past the bottom, so the pattern is cut by the edges
  // instead of stopping short of them.
  for (float y = -u; y < H + 4 * u; y += 4 * u) {
    const std::vector<glm::vec2> hook{{x + u * 0.5f, y + u * 3.5f}, {x + u * 0.5f, y + u * 0.5f}, {x + u * 3.5f, y + u * 0.5f},
                                      {x + u * 3.5f, y + u * 2.5f}, {x + u * 1.5f, y + u * 2.5f}, {x + u * 1.5f, y + u * 1.5f},
                                      {x + u * 2.5f, y + u * 1.5f}};
    std::vector<glm::vec2> shifted;
    for (const glm::vec2& p : hook) shifted.push_back(p + glm::vec2(1.2f, 1.2f));
    // The light copy, slipped down and right, goes first. The groove then covers all of it but a
    // thin lip, which makes the line look carved.
    canvas.Fill(Shape::Polyline(shifted, u * 0.42f), lit);
    canvas.Fill(Shape::Polyline(hook, u * 0.42f), groove);
  }
}

void TempleDetail(Raster& canvas) {
  // Grout between the slabs: a dark seam with a lit lip under it.
  for (int row = 0; row * SLAB_H < H; ++row) {
    const float y = static_cast<float>(row) * SLAB_H;
    canvas.Fill(Shape::Box({0, y - 1, W, 2.5f}), Color::Rgb(0x2E2A1C).WithAlpha(0.3f));
    // Begins exactly where the seam ends, at y + 1.5, so the two strips never overlap.
    canvas.Fill(Shape::Box({0, y + 1.5f, W, 1.5f}), Color::Rgb(0xF0E8C8).WithAlpha(0.12f));
    // Odd rows start half a slab outside the field, giving seams at -60, 60, 180 and so on, to
    // match the shading in TempleSoft.
    for (float x = row % 2 ? -SLAB_W / 2 : 0; x < W; x += SLAB_W) {
      canvas.Fill(Shape::Box({x - 1, y, 2.5f, SLAB_H}), Color::Rgb(0x2E2A1C).WithAlpha(0.3f));
      canvas.Fill(Shape::Box({x + 1.5f, y, 1.5f, SLAB_H}), Color::Rgb(0xF0E8C8).WithAlpha(0.1f));
    }
  }
  Meander(canvas, 4, 44);
  // The right border spans W - 48 to W - 4, mirroring the left one's 4 to 48. Both are painted
  // over the grout.
  Meander(canvas, W - 48, 44);
  // Cracks and tufts of moss, out of the middle.
  ArtDice dice(83);
  for (int i = 0; i < 14; ++i) {
    // Only the starting point is tested against the outskirts. The crack then wanders 40 to 80
    // pixels in five steps, so part of it can reach into the calm middle.
    glm::vec2 at = OutskirtPoint(dice, 0.25f);
    std::vector<glm::vec2> crack{at};
    float a = dice.Range(0, 2 * PI);
    for (int k = 0; k < 5; ++k) {
      a += dice.Range(-0.7f, 0.7f);
      at += glm::vec2(std::cos(a), std::sin(a)) * dice.Range(8, 16);
      crack.push_back(at);
    }
    canvas.Fill(Shape::Polyline(crack, 1.6f), Color::Rgb(0x2A2418).WithAlpha(0.45f));
  }
  for (int i = 0; i < 40; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.45f);
    const float len = dice.Range(6, 12);
    for (int k = -2; k <= 2; ++k)
      canvas.Fill(Shape::Line(at, at + glm::vec2(static_cast<float>(k) * len * 0.3f, -len), 2),
                  Color::Rgb(0x3E6A2E).WithAlpha(0.6f));
  }
}

// Shared by the glow in the soft pass and by the planet and its ring in the detail pass.
const glm::vec2 PLANET(W * 0.1f, H * 0.09f);

void SpaceSoft(Raster& soft) {
  Wash(soft, {0, 0}, {W * 0.4f, H}, Gradient{{0, Color::Rgb(0x1E2A4E)}, {0.5f, Color::Rgb(0x18203E)}, {1, Color::Rgb(0x12162E)}});
  // Nebulae: clouds of teal and rose gas, thin over the middle.
  const Noise noise(91);
  const float s = Scale(soft);
  soft.FillAll(Paint([&noise, s](glm::vec2 p) {
    // Never below 0.25, so the gas thins out over the middle without vanishing.
    const float out = 0.25f + 0.75f * SoftOutskirts(p, s);
    const float teal = std::clamp((noise.Fractal(p / (180.0f * s), 3) - 0.45f) * 1.6f, 0.0f, 1.0f) * out;
    // Sampled away from the teal cloud, at its own scale, so that the two colours don't pile up in
    // the same places.
    const float rose = std::clamp((noise.Fractal(p / (150.0f * s) + glm::vec2(11, 4), 3) - 0.5f) * 1.8f, 0.0f, 1.0f) * out;
    // The mix follows rose's share: teal 0.3 and rose 0.1 give a quarter of the way to rose, at
    // 0.28 alpha. The small floor avoids 0 / 0 where there is no gas, and there the alpha is 0 as
    // well.
    return Color::Lerp(Color::Rgb(0x2A9AB0), Color::Rgb(0xC0508A), rose / std::max(teal + rose, 1e-3f))
        .WithAlpha(std::min(0.5f, (teal + rose) * 0.7f));
  }));
  soft.Fill(Shape::Disc(PLANET * s, 240 * s), Paint::Radial(PLANET * s, 240 * s, Gradient(Color::Rgb(0xFFC89A).WithAlpha(0.2f),
                                                                                        Color::Rgb(0xFFC89A).WithAlpha(0))));
  Vignette(soft, 0.5f);
}

void SpaceDetail(Raster& canvas) {
  ArtDice dice(92);
  // Faint dust of stars everywhere, the bright ones with their glow kept out of the middle.
  for (int i = 0; i < 180; ++i)
    canvas.Fill(Shape::Disc({dice.Range(0, W), dice.Range(0, H)}, dice.Range(0.6f, 1.6f)),
                Color::White().WithAlpha(dice.Range(0.25f, 0.6f)));
  const Color tints[3] = {Color::Rgb(0xBFE0FF), Color::Rgb(0xFFE0B0), Color::Rgb(0xFFC0E0)};
  for (int i = 0; i < 14; ++i) {
    const glm::vec2 at = OutskirtPoint(dice, 0.4f);
    const float r = dice.Range(6, 11);
    canvas.Fill(Shape::Disc(at, r * 1.8f), Paint::Radial(at, r * 1.8f, Gradient(tints[i % 3].WithAlpha(0.35f), tints[i % 3].WithAlpha(0))));
    canvas.Fill(Shape::Star(at, r, r * 0.14f, 4), Color::White().WithAlpha(0.9f));
  }
  // A ringed planet in the top corner: the ring's far half behind it, the near half in front.
  const float r = 62;
  // Cuts a flat elliptical band down to the strip between `from` and `to`, measured from the
  // planet's centre line. The box is 2 r wide each way, so it never clips the ring's ends at 1.9
  // r.
  const auto ring = [&](float from, float to) {
    return Shape::Ellipse(PLANET, {r * 1.9f, r * 0.5f})
        .Subtract(Shape::Ellipse(PLANET, {r * 1.45f, r * 0.32f}))
        .Intersect(Shape::Box({PLANET.x - r * 2, PLANET.y + from, r * 4, to - from}));
  };
  const Color ringColor = Color::Rgb(0xE8D0A8).WithAlpha(0.75f);
  // The order makes the depth: upper half of the ring, then the planet and its stripes over it,
  // then the lower half across the front. The halves meet on the centre line without overlapping,
  // so the translucent colour doesn't double there.
  canvas.Fill(ring(-r, 0), ringColor);
  canvas.Fill(Shape::Disc(PLANET, r), Paint::Linear(PLANET - glm::vec2(r), PLANET + glm::vec2(r),
                                                    Gradient{{0, Color::Rgb(0xF0B878)}, {0.6f, Color::Rgb(0xB8604A)}, {1, Color::Rgb(0x4A2438)}}));
  // Five stripes, about 21 pixels apart, intersected with the planet's disc so that they don't
  // stick out past its curve.
  for (int k = -2; k <= 2; ++k)
    canvas.Fill(Shape::Disc(PLANET, r).Intersect(Shape::Box({PLANET.x - r, PLANET.y + static_cast<float>(k) * r * 0.34f - 4, 2 * r, 7})),
                Color::Rgb(0x7A3A3A).WithAlpha(0.25f));
  canvas.Fill(ring(0, r), ringColor);
  // A small grey moon low on the other side.
  const glm::vec2 moon(W * 0.9f, H * 0.88f);
  canvas.Fill(Shape::Disc(moon, 24), Paint::Linear(moon - glm::vec2(24), moon + glm::vec2(24), Gradient(Color::Rgb(0xD8D8E4), Color::Rgb(0x5A5A70))));
  // Each entry holds an offset from the moon's centre in x and y, and the crater's radius in z.
  // Offset and radius together must stay under 24 to keep a crater on the moon.
  for (const glm::vec3 crater : {glm::vec3(-7, -5, 6), glm::vec3(8, 4, 4), glm::vec3(-2, 10, 3)})
    canvas.Fill(Shape::Disc(moon + glm::vec2(crater.x, crater.y), crater.z), Color::Rgb(0x4A4A5E).WithAlpha(0.4f));
}

}  // namespace

// Built once on the first call, so the returned reference stays valid for later use. A name added
// here also needs a branch in Backdrop, or it passes IsTheme and is painted as a meadow.
const std::vector<std::string>& BackdropArt::Themes() {
  static const std::vector<std::string> themes{"meadow", "desert", "ocean", "night",  "candy",
                                                  "forest", "snow",   "volcano", "temple", "space"};
  return themes;
}

// Compares whole names exactly, so case matters.
bool BackdropArt::IsTheme(std::string_view theme) {
  return std::find(Themes().begin(), Themes().end(), theme) != Themes().end();
}

Raster BackdropArt::Backdrop(std::string_view theme) {
  using Painter = void (*)(Raster&);
  // Meadow has no branch of its own: it is the default, and a name that matches nothing, including
  // an empty one, gets it too.
  Painter soft = MeadowSoft, detail = MeadowDetail;
  if (theme == "desert") soft = DesertSoft, detail = DesertDetail;
  else if (theme == "ocean") soft = OceanSoft, detail = OceanDetail;
  else if (theme == "night") soft = NightSoft, detail = NightDetail;
  else if (theme == "candy") soft = CandySoft, detail = CandyDetail;
  else if (theme == "forest") soft = ForestSoft, detail = ForestDetail;
  else if (theme == "snow") soft = SnowSoft, detail = SnowDetail;
  else if (theme == "volcano") soft = VolcanoSoft, detail = VolcanoDetail;
  else if (theme == "temple") soft = TempleSoft, detail = TempleDetail;
  else if (theme == "space") soft = SpaceSoft, detail = SpaceDetail;
  // Integer division, so the design size should be a multiple of SOFT_DIVISOR; otherwise the soft
  // raster's proportions would be slightly off and Scale, which looks at the width alone, would
  // not fit its height.
  Raster base(WIDTH / SOFT_DIVISOR, HEIGHT / SOFT_DIVISOR);
  soft(base);
  Raster canvas = base.Resized(WIDTH, HEIGHT);
  detail(canvas);
  return canvas;
}

}  // namespace engine
