/*
 * Paints the frame sequences of the short burst effects and the looping smoke. Each effect
 * prepares its scattered directions once, then gives Frames a painter that draws one moment from a
 * time t between 0 and 1. Everything that moves is computed afresh from t, so no frame depends on
 * the one before. Distances are multiples of the ball radius, and within a frame the order of the
 * fills decides what lies on top. An effect's reach has to stay within the extent it asks for, or
 * it is cut off at the canvas edge.
 */
#include "looks/art/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"
#include "engine/raster/Noise.h"
#include "looks/art/Palette.h"

namespace engine {
namespace {

constexpr float FX_R = EffectArt::BALL_RADIUS_PIXELS;
// Widths are tuned on a ball of radius 51 pixels and scale with the painted size.
constexpr float FX_PX = FX_R / 51;

// Quick at first and slowing to a stop: halfway through the time, three quarters of the way is
// done.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

// The first frame gets t = 0 and the last t = 1, so 12 frames step by 1/11. The count must be at
// least 2, or the division has no meaning. The painter runs only during this call, so it may
// capture the caller's locals by reference.
std::vector<Raster> Frames(float extent, int count, const std::function<void(Raster&, glm::vec2, float)>& paint) {
  std::vector<Raster> frames;
  for (int f = 0; f < count; ++f) {
    Raster canvas = EffectArt::Canvas(extent);
    paint(canvas, canvas.Center(), static_cast<float>(f) / static_cast<float>(count - 1));
    frames.push_back(std::move(canvas));
  }
  return frames;
}

void Glow(Raster& canvas, glm::vec2 c, float radius, const Color& core, const Color& edge, float alpha) {
  // Lets callers shrink a glow to nothing or pass a faded-out alpha without testing for it
  // themselves.
  if (radius <= 0 || alpha <= 0) return;
  // The edge colour falls to zero alpha at the rim, so the disc shows no hard border.
  canvas.Fill(Shape::Disc(c, radius), Paint::Radial(c, radius, Gradient{{0, core.WithAlpha(core.a * alpha)},
                                                                       {0.45f, edge.WithAlpha(edge.a * alpha * 0.8f)},
                                                                       {1, edge.WithAlpha(0)}}));
}

void ShockRing(Raster& canvas, glm::vec2 c, float radius, float width, const Color& color, float alpha) {
  if (alpha <= 0) return;
  canvas.Fill(Shape::Ring(c, radius, width), color.WithAlpha(alpha), BlendOp::Over, 1, 2.5f * FX_PX);
}

// One scattered piece: a unit direction from the centre, with a speed and size that each effect
// multiplies by its own reach and scale.
struct Spark {
  glm::vec2 dir;
  float speed, size;
};

// Spreads the directions evenly, then jitters each within its own slot. With 12 sparks a slot is
// 30 degrees and the jitter at most 13.5, so neighbours stay at least 3 degrees apart and never
// swap. The same spark must serve all frames of an effect, so the list is made once, outside the
// painter.
std::vector<Spark> Sparks(int count, std::uint32_t seed) {
  ArtDice dice(seed);
  std::vector<Spark> out;
  for (int i = 0; i < count; ++i) {
    const float a = 2 * PI * (static_cast<float>(i) + dice.Range(-0.45f, 0.45f)) / static_cast<float>(count);
    // The braces fix the order of the dice: speed is drawn before size. Reordering them would
    // change how every effect is scattered.
    out.push_back({{std::cos(a), std::sin(a)}, dice.Range(0.55f, 1.0f), dice.Range(0.6f, 1.2f)});
  }
  return out;
}

// Streaks flying outwards and shrinking.
void PaintSparks(Raster& canvas, glm::vec2 c, float t, const std::vector<Spark>& sparks, float reach, const Color& color) {
  const float fade = 1 - t;
  for (const Spark& s : sparks) {
    // Head and tail both start 0.4 radii out and separate as d grows; the streak is always 0.4 d
    // long.
    const float d = reach * s.speed * EaseOut(t);
    const glm::vec2 head = c + s.dir * (FX_R * 0.4f + d);
    const glm::vec2 tail = c + s.dir * (FX_R * 0.4f + d * 0.6f);
    // The constant half unit keeps a streak from getting thinner than a visible line while it
    // fades.
    const float w = FX_R * 0.12f * s.size * fade + 0.5f * FX_PX;
    canvas.Fill(Shape::Line(tail, head, w), color.WithAlpha(fade));
    canvas.Fill(Shape::Disc(head, w * 0.45f), Color::White().WithAlpha(fade));
  }
}

void Puff(Raster& canvas, glm::vec2 at, float radius, const Color& color, float alpha) {
  if (alpha <= 0 || radius <= 0) return;
  // The gradient's centre sits a fifth of the radius up and to the left, which makes the puff look
  // lit from there.
  canvas.Fill(Shape::Disc(at, radius), Paint::Radial(at - glm::vec2(radius * 0.2f), radius * 1.1f,
                                                     Gradient{{0, color.WithAlpha(alpha)}, {0.7f, color.WithAlpha(alpha * 0.8f)},
                                                              {1, color.WithAlpha(0)}}));
}

}  // namespace

Raster EffectArt::Canvas(float extent) {
  // The extra pixel on the radius leaves a margin. An extent of 2.6 gives 2 * 63 * 2.6 = 327.6, so
  // a side of 328.
  const int side = static_cast<int>(std::lround(2 * (BALL_RADIUS_PIXELS + 1) * extent));
  return Raster(side, side);
}

std::vector<Raster> EffectArt::Explosion(int color) {
  const BallColor& bc = Palette::Ball(color);
  // The seeds depend on the colour, so each colour scatters differently, and the two ranges do not
  // meet for colours 0 to 5.
  const auto sparks = Sparks(14, static_cast<std::uint32_t>(30 + color));
  const auto bits = Sparks(7, static_cast<std::uint32_t>(60 + color));
  return Frames(BURST_EXTENT, FRAMES, [&](Raster& canvas, glm::vec2 c, float t) {
    const float grow = EaseOut(t);
    Glow(canvas, c, FX_R * (0.9f + 1.2f * grow), bc.light, bc.base, 1 - t);
    // Ends at 2.4 radii, inside the canvas extent of 2.6.
    ShockRing(canvas, c, FX_R * (0.6f + 1.8f * grow), FX_R * 0.2f * (1 - t) + FX_PX, bc.light, 0.9f * (1 - t));
    // The ball's own pieces, tumbling out.
    for (const Spark& b : bits) {
      const glm::vec2 at = c + b.dir * FX_R * (0.3f + 1.6f * b.speed * grow);
      // The faster a piece flies, the faster it turns.
      canvas.Fill(Shape::Regular(at, FX_R * 0.18f * b.size * (1 - 0.6f * t), 3, t * 6 * b.speed), bc.base.WithAlpha(1 - t));
    }
    PaintSparks(canvas, c, t, sparks, FX_R * 2.0f, bc.light);
    // The white flash goes last, over everything, and is gone at t = 0.4, so only the first five
    // frames show it.
    Glow(canvas, c, FX_R * 0.9f * (1 - t), Color::White(), bc.light, std::max(0.0f, 1 - 2.5f * t));
  });
}

std::vector<Raster> EffectArt::BombExplosion() {
  const auto sparks = Sparks(18, 77);
  const auto smoke = Sparks(9, 78);
  return Frames(BOMB_EXTENT, FRAMES, [&](Raster& canvas, glm::vec2 c, float t) {
    const float grow = EaseOut(t);
    // Smoke is painted first so that the fire covers it, and its alpha builds up over the first
    // quarter. It drifts towards smaller y, which is up on the canvas.
    for (const Spark& s : smoke) {
      const glm::vec2 at = c + s.dir * FX_R * (0.6f + 1.8f * s.speed * grow) + glm::vec2(0, -FX_R * 0.6f * t);
      Puff(canvas, at, FX_R * (0.5f + 0.6f * grow) * s.size, Color::Rgb(0x4A4048), 0.75f * (1 - t) * std::min(1.0f, t * 4));
    }
    Glow(canvas, c, FX_R * (1.2f + 2.0f * grow), Color::Rgb(0xFFF2A0), Color::Rgb(0xFF6A10), 1.2f * (1 - t));
    // The white-hot core dies out at t = 0.56, well before the orange glow round it.
    Glow(canvas, c, FX_R * (0.8f + 1.2f * grow), Color::White(), Color::Rgb(0xFFC030), std::max(0.0f, 1 - 1.8f * t));
    ShockRing(canvas, c, FX_R * (0.8f + 2.6f * grow), FX_R * 0.3f * (1 - t) + FX_PX, Color::Rgb(0xFFE6A0), 0.85f * (1 - t));
    PaintSparks(canvas, c, t, sparks, FX_R * 2.8f, Color::Rgb(0xFFB030));
  });
}

std::vector<Raster> EffectArt::ColorBurst() {
  const auto sparks = Sparks(12, 91);
  return Frames(BURST_EXTENT, FRAMES, [&](Raster& canvas, glm::vec2 c, float t) {
    const float grow = EaseOut(t);
    // The ring widens to 2.4 radii as its band thins, but never below 1.5 scaled pixels.
    const float radius = FX_R * (0.5f + 1.9f * grow), width = FX_R * 0.32f * (1 - t) + 1.5f * FX_PX;
    // The first and last stops are the same colour, so the sweep closes without a seam. The start
    // angle turns with t, which spins the rainbow as it grows.
    canvas.Fill(Shape::Ring(c, radius, width), Paint::Sweep(c, t * 3, Gradient{
                                                  {0, Palette::Ball(0).base}, {0.17f, Palette::Ball(1).base},
                                                  {0.33f, Palette::Ball(2).base}, {0.5f, Palette::Ball(3).base},
                                                  {0.67f, Palette::Ball(4).base}, {0.83f, Palette::Ball(5).base},
                                                  {1, Palette::Ball(0).base}}),
                BlendOp::Over, 1 - t * t, 2 * FX_PX);
    Glow(canvas, c, FX_R * 1.1f * (1 - t) + FX_PX, Color::White(), Color::Rgb(0xE8D8FF), 1 - t);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
      const Spark& s = sparks[i];
      const glm::vec2 at = c + s.dir * FX_R * (0.5f + 2.0f * s.speed * grow);
      const float size = FX_R * 0.22f * s.size * (1 - t) + 0.5f * FX_PX;
      canvas.Fill(Shape::Star(at, size, size * 0.35f, 4, t * 2), Palette::Ball(static_cast<int>(i)).light.WithAlpha(1 - t));
    }
  });
}

std::vector<Raster> EffectArt::GhostBurst() {
  const auto wisps = Sparks(7, 55);
  return Frames(BURST_EXTENT, FRAMES, [&](Raster& canvas, glm::vec2 c, float t) {
    const float grow = EaseOut(t);
    Glow(canvas, c, FX_R * (1.0f + 0.8f * grow), Color::Rgb(0xF4F6FF), Color::Rgb(0xB8C4FF), 0.8f * (1 - t));
    // Each wisp curls as it leaves: a trail of shrinking dots along a spiral.
    for (const Spark& w : wisps) {
      const float base = std::atan2(w.dir.y, w.dir.x);
      for (int k = 0; k < 8; ++k) {
        // Dot k trails the head by 0.045 k. At grow = 0.1 the first three dots sit at 0.1, 0.055
        // and 0.01, and the fourth would be negative, so it has not left yet.
        const float along = grow - static_cast<float>(k) * 0.045f;
        // Later dots lag still further behind, so none of them can have started either.
        if (along <= 0) break;
        // Angle and distance grow together, which bends the path into a spiral of up to 2.2
        // radians.
        const float a = base + along * 2.2f;
        const glm::vec2 at = c + Polar(a, FX_R * (0.4f + 1.8f * along * w.speed));
        canvas.Fill(Shape::Disc(at, FX_R * 0.16f * w.size * (1 - static_cast<float>(k) / 8.0f)),
                    Color::Rgb(0xE6ECFF).WithAlpha((1 - t) * 0.85f), BlendOp::Over, 1, 2 * FX_PX);
      }
    }
    // The face's alpha reaches 0 exactly at t = 0.5, so it does not vanish abruptly when this
    // branch stops.
    if (t < 0.5f) {
      // The little face, fading and rising.
      const glm::vec2 face = c + glm::vec2(0, -FX_R * 0.8f * t);
      const float a = 1 - 2 * t;
      canvas.Fill(Shape::Ellipse(face + glm::vec2(-0.3f, 0) * FX_R, {FX_R * 0.1f, FX_R * 0.15f}), Color::Rgb(0x2A2650).WithAlpha(a));
      canvas.Fill(Shape::Ellipse(face + glm::vec2(0.3f, 0) * FX_R, {FX_R * 0.1f, FX_R * 0.15f}), Color::Rgb(0x2A2650).WithAlpha(a));
      canvas.Fill(Shape::Ellipse(face + glm::vec2(0, 0.3f) * FX_R, {FX_R * 0.12f, FX_R * 0.16f}), Color::Rgb(0x2A2650).WithAlpha(a));
    }
  });
}

std::vector<Raster> EffectArt::TimeBombBurst() {
  const auto sparks = Sparks(16, 123);
  const auto splinters = Sparks(10, 124);
  return Frames(BOMB_EXTENT * 0.85f, FRAMES, [&](Raster& canvas, glm::vec2 c, float t) {
    const float grow = EaseOut(t);
    Glow(canvas, c, FX_R * (1.1f + 1.7f * grow), Color::Rgb(0xFFD0A0), Color::Rgb(0xE8281E), 1.1f * (1 - t));
    ShockRing(canvas, c, FX_R * (0.7f + 2.2f * grow), FX_R * 0.26f * (1 - t) + FX_PX, Color::Rgb(0xFFF0D0), 0.9f * (1 - t));
    for (const Spark& s : splinters) {
      const glm::vec2 at = c + s.dir * FX_R * (0.4f + 2.0f * s.speed * grow);
      // Each splinter starts lying along its flight direction, then spins, the faster ones more.
      const float a = std::atan2(s.dir.y, s.dir.x) + t * 8 * s.speed;
      // Sizes run from 0.6 to 1.2, so the 0.9 threshold divides the splinters between gold and
      // cream.
      canvas.Fill(Shape::RotatedBox(at, {FX_R * 0.3f * s.size, FX_R * 0.1f}, a, FX_PX),
                  (s.size > 0.9f ? Color::Rgb(0xF2C14E) : Color::Rgb(0xFFF6E0)).WithAlpha(1 - t));
    }
    PaintSparks(canvas, c, t, sparks, FX_R * 2.4f, Color::Rgb(0xFF7A3A));
    Glow(canvas, c, FX_R * 1.0f * (1 - t), Color::White(), Color::Rgb(0xFFB080), std::max(0.0f, 1 - 2 * t));
  });
}

std::vector<Raster> EffectArt::HiddenReveal() {
  const auto puffs = Sparks(8, 201);
  const auto stars = Sparks(6, 202);
  return Frames(BURST_EXTENT * 0.85f, FRAMES, [&](Raster& canvas, glm::vec2 c, float t) {
    const float grow = EaseOut(t);
    for (const Spark& p : puffs)
      Puff(canvas, c + p.dir * FX_R * (0.3f + 0.9f * grow * p.speed), FX_R * (0.35f + 0.45f * grow) * p.size,
           Color::Rgb(0xB8BCC8), 0.85f * (1 - t));
    for (const Spark& s : stars) {
      const glm::vec2 at = c + s.dir * FX_R * (0.5f + 1.3f * grow * s.speed);
      // Twinkles once: the size peaks near t = 0.42 and is back to its half-pixel minimum from t =
      // 0.83 on.
      const float size = FX_R * 0.25f * s.size * std::sin(PI * std::min(1.0f, t * 1.2f)) + 0.5f * FX_PX;
      canvas.Fill(Shape::Star(at, size, size * 0.3f, 4), Color::Rgb(0xFFF6C8).WithAlpha(1 - t * 0.7f));
    }
  });
}

std::vector<Raster> EffectArt::Smoke() {
  // Three puffs rise and fade in turn, each a third of the loop behind the last, so the
  // last frame leads straight back into the first.
  const Color smoke = Color::Rgb(0x6A6078);
  return Frames(SMOKE_EXTENT, FRAMES + 4, [&](Raster& canvas, glm::vec2 c, float t) {
    // Undoes the 0 to 1 spacing of Frames. Frame f of 16 gets f / 16, so the last stands at 15/16
    // and the step back to frame 0 is as long as the others. With t itself, first and last would
    // be the same picture and the loop would stall.
    const float loopT = t * static_cast<float>(FRAMES + 3) / static_cast<float>(FRAMES + 4);
    for (int k = 0; k < 3; ++k) {
      float phase = loopT + static_cast<float>(k) / 3.0f;
      // Keeps only the fraction: loopT 0.75 for the second puff gives 1.083, which wraps to 0.083.
      phase -= std::floor(phase);
      const float sway = std::sin((phase + static_cast<float>(k)) * PI * 2) * FX_R * 0.25f;
      const glm::vec2 at = c + glm::vec2(sway, FX_R * (0.9f - 1.9f * phase));
      // Zero at both ends of the phase, which hides the puff's jump from the top back to the
      // bottom.
      const float alpha = 0.6f * std::sin(PI * phase);
      Puff(canvas, at, FX_R * (0.45f + 0.55f * phase), smoke, alpha);
      Puff(canvas, at + glm::vec2(FX_R * 0.25f, FX_R * 0.1f), FX_R * (0.3f + 0.4f * phase), Color::Rgb(0x8A8098), alpha * 0.7f);
    }
  });
}

}  // namespace engine
