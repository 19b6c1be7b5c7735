/*
 * Paints the ice over a ball and the burst of shards when it breaks, both from a layer count. The
 * count is clamped, then sets the sizes, opacities and number of pieces, and it also seeds the
 * dice, so a count gets its own fixed set of rolls. The cover is a single picture built up from a
 * jagged polygon, while the burst rolls its shards once and then places them anew for each frame.
 */
#include "looks/art/IceArt.h"

#include <algorithm>
#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Noise.h"
#include "looks/art/BallArt.h"
#include "looks/art/BallPaint.h"
#include "looks/art/EffectArt.h"

namespace engine {
namespace {

using ballpaint::R, ballpaint::PX;

// An uneven crystal outline around the ball.
std::vector<glm::vec2> Chunk(glm::vec2 c, float radius, int corners, float jitter, ArtDice& dice) {
  // The angle strays by at most a quarter of a step either way, so neighbouring corners stay at
  // least half a step apart and the outline cannot cross itself.
  std::vector<glm::vec2> points;
  for (int i = 0; i < corners; ++i) {
    const float a = 2 * PI * (static_cast<float>(i) + dice.Range(-0.25f, 0.25f)) / static_cast<float>(corners);
    points.push_back(c + Polar(a, radius * (1 + dice.Range(-jitter, jitter))));
  }
  return points;
}

}  // namespace

Raster IceArt::Cover(int layers) {
  layers = std::clamp(layers, 1, MAX_LAYERS);
  // Layers 1, 2 and 4 give 0, 1/3 and 1.
  const float k = static_cast<float>(layers - 1) / (MAX_LAYERS - 1);  // 0 thin .. 1 thick
  Raster canvas = BallArt::Canvas(COVER_EXTENT);
  const glm::vec2 c = canvas.Center();
  ArtDice dice(static_cast<std::uint32_t>(100 + layers));
  // With four layers the radius is 1.14 R and the jitter 6%, so a corner reaches at most about
  // 1.21 R, which fits within COVER_EXTENT. A larger radius or jitter needs a larger extent.
  const float radius = R * (1.04f + 0.1f * k);
  const Shape chunk = Shape::Polygon(Chunk(c, radius, 9 + layers * 2, 0.03f + 0.03f * k, dice));
  // Clear in the middle so the ball's colour still shows, frostier towards the edge.
  const Color ice = Color::Rgb(0xCFF4FF);
  canvas.Fill(chunk, Paint::Radial(c, radius, Gradient{{0, ice.WithAlpha(0.12f + 0.2f * k)},
                                                      {0.7f, ice.WithAlpha(0.3f + 0.25f * k)},
                                                      {1, Color::Rgb(0xF2FCFF).WithAlpha(0.75f + 0.2f * k)}}));
  const Noise noise(static_cast<std::uint32_t>(layers));
  // The paint holds `noise` by reference, so it must not outlive this function's local.
  canvas.Fill(chunk, Paint([&noise, c, k](glm::vec2 p) {
                const float frost = noise.Fractal((p - c) / (R * 0.25f), 3);
                // More layers lower the point where frost appears from 0.55 to 0.35: noise of 0.7
                // gives an alpha of 0.24 on one layer and 0.56 on four. The cap of 0.6 keeps the
                // ball visible.
                return Color::White().WithAlpha(std::clamp((frost - 0.55f + 0.2f * k) * 1.6f, 0.0f, 0.6f));
              }),
              BlendOp::Atop);
  // Facet lines from the middle to the corners, more of them the thicker the ice.
  for (int i = 0; i < 3 + layers * 2; ++i) {
    const float a = dice.Range(0, 2 * PI);
    const glm::vec2 from = c + Polar(a, R * dice.Range(0.05f, 0.35f));
    const glm::vec2 mid = c + Polar(a + dice.Range(-0.3f, 0.3f), R * dice.Range(0.5f, 0.7f));
    // The line runs out to the nominal radius, which may lie past a jittered edge; Atop trims what
    // sticks out.
    const glm::vec2 to = c + Polar(a + dice.Range(-0.3f, 0.3f), radius);
    canvas.Fill(Shape::Polyline({from, mid, to}, (1.2f + 0.4f * k) * PX), Color::White().WithAlpha(0.55f + 0.3f * k),
                BlendOp::Atop);
  }
  // Glassy streaks of light across the top left.
  canvas.Fill(Shape::RotatedBox(c + glm::vec2(-0.35f, -0.35f) * R, {R * 0.16f, R * 0.9f}, PI / 4, 4 * PX),
              Color::White().WithAlpha(0.6f), BlendOp::Atop);
  canvas.Fill(Shape::RotatedBox(c + glm::vec2(-0.1f, -0.55f) * R, {R * 0.07f, R * 0.5f}, PI / 4, 2 * PX),
              Color::White().WithAlpha(0.5f), BlendOp::Atop);
  // A blue edge, then a white one inside it. Both use the same inner offset of -2 - k, so they
  // meet without a gap; change the two together.
  canvas.Fill(chunk.Grow(0.5f * PX).Subtract(chunk.Grow((-2.0f - k) * PX)), Color::Rgb(0x7CCDF0).WithAlpha(0.9f));
  canvas.Fill(chunk.Grow((-2.0f - k) * PX).Subtract(chunk.Grow((-3.5f - 2 * k) * PX)), Color::White().WithAlpha(0.7f));
  return canvas;
}

std::vector<Raster> IceArt::BreakFrames(int layers) {
  // Shards are an effect, painted at the effects' density.
  const float r = EffectArt::BALL_RADIUS_PIXELS, px = r / 51;
  layers = std::clamp(layers, 1, MAX_LAYERS);
  const int shards = 8 + layers * 3;
  struct Shard {
    glm::vec2 dir;
    float speed, spin, size, turn;
  };
  ArtDice dice(static_cast<std::uint32_t>(200 + layers));
  std::vector<Shard> pieces;
  for (int i = 0; i < shards; ++i) {
    const float a = 2 * PI * (static_cast<float>(i) + dice.Range(-0.4f, 0.4f)) / static_cast<float>(shards);
    // Rolled before the frames so that a shard keeps its path through the burst. The braces
    // evaluate left to right, which fixes the order of the rolls.
    pieces.push_back({{std::cos(a), std::sin(a)}, dice.Range(0.6f, 1.0f), dice.Range(-4, 4), dice.Range(0.18f, 0.34f),
                      dice.Range(0, 2 * PI)});
  }
  std::vector<Raster> frames;
  for (int f = 0; f < BREAK_FRAMES; ++f) {
    // Runs from 0 on the first frame to exactly 1 on the last, where puff and shards have faded
    // out completely. BREAK_FRAMES must be at least 2 for the division.
    const float t = static_cast<float>(f) / (BREAK_FRAMES - 1);
    Raster canvas = EffectArt::Canvas(BREAK_EXTENT);
    const glm::vec2 c = canvas.Center();
    // A white puff of frost at the start.
    const float puff = r * (0.9f + 0.8f * t);
    canvas.Fill(Shape::Disc(c, puff), Paint::Radial(c, puff, Gradient{{0, Color::White().WithAlpha(0.7f * (1 - t))},
                                                                     {1, Color::White().WithAlpha(0)}}));
    const float fade = 1 - t * t;
    for (const Shard& s : pieces) {
      // The square root throws shards out fast and then slows them: at t = 0.25 half the flight is
      // done. The t * t term adds a fall that starts gently.
      const glm::vec2 at = c + s.dir * r * (0.6f + 1.5f * s.speed * std::sqrt(t)) + glm::vec2(0, r * 0.5f * t * t);
      const float size = r * s.size * (1 - 0.4f * t);
      const float a = s.turn + s.spin * t;
      const Shape shard = Shape::Polygon({at + Polar(a, size), at + Polar(a + 2.3f, size * 0.6f), at + Polar(a + 3.6f, size * 0.8f)});
      canvas.Fill(shard, Color::Rgb(0xD8F6FF).WithAlpha(0.85f * fade));
      canvas.Fill(Shape::Line(at, at + Polar(a, size * 0.8f), 1.5f * px), Color::White().WithAlpha(fade));
    }
    frames.push_back(std::move(canvas));
  }
  return frames;
}

}  // namespace engine
