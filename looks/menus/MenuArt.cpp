/*
 * Paints the pictures of the level map and the menu switch in code, the first time each is asked
 * for. A public method gives Cached a name, a size in world units and a painter; Cached makes the
 * canvas, runs the painter and keeps the sprite for later calls. The scenery painters share one
 * signature, so a table can pick them by theme, and they state positions as fractions of the side
 * `s`. On the canvas y grows downward, and later fills cover earlier ones, so the order of the
 * fills is the depth order of the picture.
 */
#include "looks/menus/MenuArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/raster/ArtScale.h"
#include "engine/raster/Raster.h"
#include "engine/raster/Shape.h"
#include "looks/art/UiArt.h"

namespace {

using engine::Color;
using engine::Gradient;
using engine::Paint;
using engine::Raster;
using engine::Shape;

// Raster pixels per world unit: interface pictures are painted at 1.5 times design pixels.
constexpr float PIXELS = engine::UiArt::PAINT_SCALE * engine::ArtScale::PIXELS_PER_UNIT;

// Rounds to the nearest whole pixel instead of cutting off, so the canvas differs from the exact
// size by at most half a pixel each way. Painters should therefore measure from canvas.Size(), not
// from the world size.
Raster Blank(glm::vec2 worldSize) {
  return Raster(static_cast<int>(std::lround(worldSize.x * PIXELS)),
                static_cast<int>(std::lround(worldSize.y * PIXELS)));
}

// The name alone is the key: on a hit, `size` and `paint` are ignored, so pictures that differ in
// any way need different names. The returned reference stays valid while other pictures are added,
// because std::map does not move its elements. The sprite is stored only after painting has
// finished, so a painter that throws leaves no entry behind.
const engine::Sprite& Cached(const std::string& name, glm::vec2 size, const std::function<void(Raster&)>& paint) {
  static std::map<std::string, engine::Sprite> painted;
  auto found = painted.find(name);
  if (found != painted.end()) return found->second;
  Raster canvas = Blank(size);
  paint(canvas);
  return painted.emplace(name, engine::MakeSprite(name, canvas, size)).first->second;
}

// The padlock of a locked level: a shackle over a gold body with a keyhole.
void Padlock(Raster& canvas, glm::vec2 c, float s) {
  const Color dark = Color::Rgb(0x3A2A10);
  // With y pointing down, the angles from pi to two pi run over the top, which gives the arch of
  // the shackle. The wide dark arc goes first and the narrower light one over it, leaving a dark
  // edge.
  canvas.Fill(Shape::Arc(c - glm::vec2(0, s * 0.28f), s * 0.3f, s * 0.13f, 3.1416f, 6.2832f), dark);
  canvas.Fill(Shape::Arc(c - glm::vec2(0, s * 0.28f), s * 0.3f, s * 0.07f, 3.1416f, 6.2832f), Color::Rgb(0xD8D8E0));
  // Painted after the shackle to hide its cut ends: the arch ends 0.28 s above `c`, and the body's
  // top lies at 0.3 s above it.
  const engine::Rect body{c.x - s * 0.42f, c.y - s * 0.3f, s * 0.84f, s * 0.66f};
  canvas.Fill(Shape::Box(body, s * 0.12f), dark);
  const engine::Rect face{body.x + s * 0.05f, body.y + s * 0.05f, body.width - s * 0.1f, body.height - s * 0.1f};
  canvas.Fill(Shape::Box(face, s * 0.09f),
              Paint::Linear(face.Min(), {face.x, face.y + face.height},
                            Gradient{{0, Color::Rgb(0xFFE27A)}, {1, Color::Rgb(0xC98A1C)}}));
  canvas.Fill(Shape::Disc(c + glm::vec2(0, s * 0.0f), s * 0.09f), dark);
  // The slot starts at the centre of the round hole, not at its lower edge, so the two dark shapes
  // join without a gap.
  canvas.Fill(Shape::Box({c.x - s * 0.035f, c.y, s * 0.07f, s * 0.2f}), dark);
}

// Scenery is painted on a square canvas of side `s`, standing on its bottom edge, with a
// soft shadow under it.
void GroundShadow(Raster& canvas, float s, float width) {
  // `width` is the ellipse's half width as a fraction of `s`: 0.28 gives a shadow 0.56 s across.
  // It reaches from 0.88 s to 0.98 s in height, so things that end near 0.92 s stand in the middle
  // of it. Painters call this first, since the shadow must lie under everything else.
  canvas.Fill(Shape::Ellipse({s / 2, s * 0.93f}, {s * width, s * 0.05f}), Color::Rgb(0x000000, 0.28f),
              engine::BlendOp::Over, 1, s * 0.02f);
}

// A gradient from left to right. `from` and `to` are canvas positions, not offsets within a shape,
// so callers pass the left and right edges of what they fill and must move them along with the
// shape.
Paint Shaded(float from, float to, std::uint32_t light, std::uint32_t dark) {
  return Paint::Linear({from, 0}, {to, 0}, Gradient{{0, Color::Rgb(light)}, {1, Color::Rgb(dark)}});
}

// The outline is the same shape grown by 0.018 s and painted underneath, so only its edge stays
// visible. Parts that should look like one body have to be joined with Union before the call;
// outlined one by one, they would show dark lines where they meet. Passing the picture's side as
// `s`, and not the size of the part, keeps the lines equally thick throughout a picture.
void Outlined(Raster& canvas, const Shape& shape, const Paint& fill, float s) {
  canvas.Fill(shape.Grow(s * 0.018f), Color::Rgb(0x2A1A10, 0.8f));
  canvas.Fill(shape, fill);
}

void Tree(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.28f);
  // The trunk goes before the crown, so the crown covers its top. The trunk begins at 0.55 s and
  // the crown's middle disc ends at 0.54 s; the outlines, 0.018 s each, close that small gap.
  Outlined(canvas, Shape::Box({s * 0.45f, s * 0.55f, s * 0.1f, s * 0.38f}, s * 0.03f),
           Shaded(s * 0.45f, s * 0.55f, 0x9A6A3A, 0x5C3A1C), s);
  const Shape crown = Shape::Disc({s * 0.5f, s * 0.32f}, s * 0.22f)
                          .Union(Shape::Disc({s * 0.32f, s * 0.48f}, s * 0.17f))
                          .Union(Shape::Disc({s * 0.68f, s * 0.48f}, s * 0.17f));
  Outlined(canvas, crown, Paint::Radial({s * 0.42f, s * 0.28f}, s * 0.42f,
                                        Gradient{{0, Color::Rgb(0x8EDB5A)}, {1, Color::Rgb(0x2E8A2E)}}), s);
  // Each spot lies inside one of the crown's discs. If the crown is moved, these have to move with
  // it, because nothing clips them.
  for (const glm::vec2 fruit : {glm::vec2(0.4f, 0.3f), glm::vec2(0.6f, 0.42f), glm::vec2(0.3f, 0.5f)})
    canvas.Fill(Shape::Disc(fruit * s, s * 0.03f), Color::Rgb(0xE8413A));
}

void Bush(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.34f);
  // Three discs of different size and height make one uneven mound with a single outline.
  const Shape mound = Shape::Disc({s * 0.35f, s * 0.72f}, s * 0.18f)
                          .Union(Shape::Disc({s * 0.55f, s * 0.66f}, s * 0.2f))
                          .Union(Shape::Disc({s * 0.7f, s * 0.76f}, s * 0.14f))
                          .Intersect(Shape::Box({0, 0, s, s * 0.92f}));
  Outlined(canvas, mound, Paint::Radial({s * 0.45f, s * 0.6f}, s * 0.35f,
                                        Gradient{{0, Color::Rgb(0x7ACC4E)}, {1, Color::Rgb(0x2F7D30)}}), s);
  const std::uint32_t petals[] = {0xFFFFFF, 0xFFD23F, 0xFF8FB8, 0xFFFFFF, 0xFF8FB8};
  const glm::vec2 at[] = {{0.32f, 0.64f}, {0.5f, 0.56f}, {0.62f, 0.7f}, {0.72f, 0.68f}, {0.42f, 0.78f}};
  // `petals` and `at` are read side by side, so both need as many entries as the loop has turns.
  // The orange centre follows its own flower at once; a later flower may then cover an earlier one
  // whole.
  for (int i = 0; i < 5; ++i) {
    canvas.Fill(Shape::Star(at[i] * s, s * 0.05f, s * 0.025f, 5), Color::Rgb(petals[i]));
    canvas.Fill(Shape::Disc(at[i] * s, s * 0.015f), Color::Rgb(0xF29A1E));
  }
}

void Cactus(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.2f);
  // Each arm is an upright piece and a crossbar that runs into the trunk: the left bar ends at
  // 0.46 s, past the trunk's edge at 0.42 s, and the right one starts at 0.54 s, before the edge
  // at 0.58 s. Without that overlap the arms would be separate shapes with an outline between them
  // and the trunk.
  const Shape body = Shape::Box({s * 0.42f, s * 0.2f, s * 0.16f, s * 0.73f}, s * 0.08f)
                         .Union(Shape::Box({s * 0.22f, s * 0.42f, s * 0.1f, s * 0.22f}, s * 0.05f))
                         .Union(Shape::Box({s * 0.22f, s * 0.58f, s * 0.24f, s * 0.08f}, s * 0.04f))
                         .Union(Shape::Box({s * 0.68f, s * 0.32f, s * 0.1f, s * 0.24f}, s * 0.05f))
                         .Union(Shape::Box({s * 0.54f, s * 0.5f, s * 0.24f, s * 0.08f}, s * 0.04f));
  Outlined(canvas, body, Shaded(s * 0.2f, s * 0.8f, 0x7CC46A, 0x2E7D4A), s);
  // Six dashes, starting at 0.28, 0.40 and so on to 0.88. Each is 0.06 long, half the step, so
  // gaps and dashes are equal.
  for (float y = 0.28f; y < 0.9f; y += 0.12f)
    canvas.Fill(Shape::Line({s * 0.5f, s * y}, {s * 0.5f, s * (y + 0.06f)}, s * 0.012f), Color::Rgb(0xD8F0B0, 0.7f));
  // Centred on the trunk's top edge at 0.2 s, so that half of the flower stands above the plant.
  canvas.Fill(Shape::Star({s * 0.5f, s * 0.2f}, s * 0.06f, s * 0.03f, 5), Color::Rgb(0xFF6FA0));
}

void Rocks(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.36f);
  Outlined(canvas, Shape::Ellipse({s * 0.4f, s * 0.74f}, {s * 0.22f, s * 0.17f}).Intersect(Shape::Box({0, 0, s, s * 0.92f})),
           Paint::Linear({0, s * 0.55f}, {0, s * 0.92f}, Gradient{{0, Color::Rgb(0xD9A877)}, {1, Color::Rgb(0x8A5A34)}}), s);
  // The small rock is painted second and stands in front: it starts at 0.54 s, while the big one
  // reaches to 0.62 s. Both gradients run from top to bottom, unlike the sideways shading of the
  // plants.
  Outlined(canvas, Shape::Ellipse({s * 0.68f, s * 0.8f}, {s * 0.14f, s * 0.11f}).Intersect(Shape::Box({0, 0, s, s * 0.92f})),
           Paint::Linear({0, s * 0.68f}, {0, s * 0.92f}, Gradient{{0, Color::Rgb(0xC89466)}, {1, Color::Rgb(0x7A4C2A)}}), s);
  canvas.Fill(Shape::Ellipse({s * 0.34f, s * 0.66f}, {s * 0.08f, s * 0.03f}), Color::Rgb(0xFFFFFF, 0.35f));
}

void Coral(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.26f);
  const float w = s * 0.06f;
  // Every side branch starts on a branch already laid: the second leaves the stem at 0.62 s, the
  // third starts on the stem's bent upper part and the fourth on the second branch. The union is
  // therefore one connected body with one outline. Moving a joint means moving the branches that
  // grow from it.
  const Shape branches = Shape::Polyline({{s * 0.5f, s * 0.92f}, {s * 0.5f, s * 0.55f}, {s * 0.36f, s * 0.3f}}, w)
                             .Union(Shape::Polyline({{s * 0.5f, s * 0.62f}, {s * 0.68f, s * 0.4f}, {s * 0.7f, s * 0.22f}}, w))
                             .Union(Shape::Polyline({{s * 0.44f, s * 0.44f}, {s * 0.26f, s * 0.4f}, {s * 0.2f, s * 0.26f}}, w))
                             .Union(Shape::Polyline({{s * 0.62f, s * 0.48f}, {s * 0.8f, s * 0.5f}}, w));
  Outlined(canvas, branches, Shaded(s * 0.2f, s * 0.8f, 0xFF8A8A, 0xD0406A), s);
  // These are the end points of the four branches, repeated by hand, so they must change together
  // with them. A radius of 0.7 w is more than half the branch's width, which makes each tip a
  // small knob.
  for (const glm::vec2 tip : {glm::vec2(0.36f, 0.3f), glm::vec2(0.7f, 0.22f), glm::vec2(0.2f, 0.26f), glm::vec2(0.8f, 0.5f)})
    canvas.Fill(Shape::Disc(tip * s, w * 0.7f), Color::Rgb(0xFFC4C4));
}

void Starfish(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.3f);
  const Shape star = Shape::Star({s * 0.5f, s * 0.7f}, s * 0.26f, s * 0.12f, 5, 0.2f);
  Outlined(canvas, star, Paint::Radial({s * 0.5f, s * 0.7f}, s * 0.26f,
                                       Gradient{{0, Color::Rgb(0xFFD07A)}, {1, Color::Rgb(0xF07A2A)}}), s);
  for (int i = 0; i < 5; ++i) {
    // One dot for each arm. The 0.2 is the turn given to the star above and must stay equal to it;
    // 1.2566 is a fifth of a full circle, and taking off 1.5708, a quarter, makes the count start
    // at the top. For i = 0 the angle is -1.3708, which puts the dot about 0.026 s right of and
    // 0.127 s above the star's centre.
    const float a = 0.2f + static_cast<float>(i) * 1.2566f - 1.5708f;
    canvas.Fill(Shape::Disc(glm::vec2(s * 0.5f, s * 0.7f) + glm::vec2(std::cos(a), std::sin(a)) * (s * 0.13f), s * 0.02f),
                Color::Rgb(0xFFF0D0));
  }
}

void Weed(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.2f);
  for (int i = 0; i < 3; ++i) {
    // The three blades are rooted around 0.38 s, 0.5 s and 0.62 s.
    const float x = s * (0.38f + 0.12f * static_cast<float>(i));
    std::vector<glm::vec2> blade;
    for (int k = 0; k <= 8; ++k) {
      const float t = static_cast<float>(k) / 8;
      // `t` runs from 0 at the root to 1 at the tip. Adding `i` inside the sine shifts the wave,
      // so that the blades do not bend in parallel. The factor i % 2 makes only the middle blade
      // taller: its tip is at 0.92 - 0.67 = 0.25 s, those of the others at 0.37 s.
      blade.push_back({x + std::sin(t * 6 + static_cast<float>(i)) * s * 0.05f, s * (0.92f - t * (0.55f + 0.12f * (i % 2)))});
    }
    Outlined(canvas, Shape::Polyline(blade, s * 0.05f), Shaded(x - s * 0.05f, x + s * 0.05f, 0x6AD08A, 0x1F7A5A), s);
  }
}

void Pine(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.24f);
  Outlined(canvas, Shape::Box({s * 0.46f, s * 0.72f, s * 0.08f, s * 0.2f}), Color::Rgb(0x4A3020), s);
  // Each tier's point starts inside the tier above: the first ends at 0.42 s and the second starts
  // at 0.28 s, the second ends at 0.6 s and the third starts at 0.44 s. They are joined before the
  // outline is drawn, and the same union then clips the moonlight.
  Shape tiers = Shape::Polygon({{s * 0.5f, s * 0.12f}, {s * 0.7f, s * 0.42f}, {s * 0.3f, s * 0.42f}});
  tiers = tiers.Union(Shape::Polygon({{s * 0.5f, s * 0.28f}, {s * 0.76f, s * 0.6f}, {s * 0.24f, s * 0.6f}}));
  tiers = tiers.Union(Shape::Polygon({{s * 0.5f, s * 0.44f}, {s * 0.82f, s * 0.78f}, {s * 0.18f, s * 0.78f}}));
  Outlined(canvas, tiers, Shaded(s * 0.2f, s * 0.8f, 0x3E7A8A, 0x16384A), s);
  // Moonlight on its left edge and a few snowflakes of light.
  canvas.Fill(tiers.Intersect(Shape::Box({0, 0, s * 0.42f, s})), Color::Rgb(0xBFE6FF, 0.18f));
  for (const glm::vec2 glint : {glm::vec2(0.42f, 0.38f), glm::vec2(0.6f, 0.55f), glm::vec2(0.36f, 0.7f)})
    canvas.Fill(Shape::Star(glint * s, s * 0.03f, s * 0.01f, 4), Color::Rgb(0xFFF6C8));
}

void Mushrooms(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.3f);
  // Each entry holds the centre x, the centre y and the cap's radius, as fractions of `s`.
  const glm::vec3 caps[] = {{0.38f, 0.62f, 0.17f}, {0.66f, 0.74f, 0.11f}};
  for (const glm::vec3& c : caps) {
    const glm::vec2 at{c.x * s, c.y * s};
    const float r = c.z * s;
    // The glow comes first so that it lies behind its own mushroom. As the mushrooms are painted
    // in turn, the second one's glow also falls on the first cap.
    canvas.Fill(Shape::Disc(at, r * 1.9f), Color::Rgb(0x7CF0FF, 0.22f), engine::BlendOp::Over, 1, r * 0.8f);
    // The stem's height is worked out from the ground line at 0.92 s, so that mushrooms of
    // different height stand level: the first gets 0.3 s, the second 0.18 s. Its top starts at the
    // cap's centre and is covered by the cap.
    Outlined(canvas, Shape::Box({at.x - r * 0.3f, at.y, r * 0.6f, s * 0.92f - at.y}, r * 0.2f), Color::Rgb(0xEDE6F6), s);
    // Keeps the disc from its top down to 0.05 r below the centre, which leaves a dome with a flat
    // underside.
    const Shape cap = Shape::Disc(at, r).Intersect(Shape::Box({at.x - r, at.y - r, 2 * r, r * 1.05f}));
    Outlined(canvas, cap, Paint::Radial(at - glm::vec2(0, r * 0.5f), r * 1.2f,
                                        Gradient{{0, Color::Rgb(0xB8FBFF)}, {1, Color::Rgb(0x3A9AD8)}}), s);
    canvas.Fill(Shape::Disc(at + glm::vec2(-r * 0.4f, -r * 0.45f), r * 0.15f), Color::Rgb(0xFFFFFF, 0.8f));
    canvas.Fill(Shape::Disc(at + glm::vec2(r * 0.35f, -r * 0.3f), r * 0.12f), Color::Rgb(0xFFFFFF, 0.8f));
  }
}

void Lollipop(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.16f);
  // The stick starts at 0.4 s, well inside the sweet, whose disc reaches down to 0.52 s and is
  // painted over it.
  Outlined(canvas, Shape::Box({s * 0.475f, s * 0.4f, s * 0.05f, s * 0.53f}, s * 0.02f), Color::Rgb(0xFFF6EC), s);
  const glm::vec2 c{s * 0.5f, s * 0.3f};
  const float r = s * 0.22f;
  Outlined(canvas, Shape::Disc(c, r), Color::Rgb(0xFFFFFF), s);
  // A swirl: arcs of two colours winding into the middle.
  for (int k = 0; k < 4; ++k) {
    // The radii are 0.85, 0.65, 0.45 and 0.25 of `r`. Each arc covers 4.2 of the 6.28 radians of a
    // circle and starts 1.3 radians after the one outside it, so the openings wander round and the
    // rings read as a spiral. Pink comes first, then the colours alternate; the white disc shows
    // between them.
    const float radius = r * (0.85f - 0.2f * static_cast<float>(k));
    const float from = static_cast<float>(k) * 1.3f;
    canvas.Fill(Shape::Arc(c, radius, r * 0.14f, from, from + 4.2f), Color::Rgb(k % 2 ? 0x6FD0FF : 0xFF5A8A));
  }
  canvas.Fill(Shape::Ellipse(c + glm::vec2(-r * 0.45f, -r * 0.45f), {r * 0.2f, r * 0.12f}), Color::Rgb(0xFFFFFF, 0.7f));
}

void Gumdrops(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.34f);
  // Centre x, centre y and radius as fractions of `s`, then the index into `light` and `dark`. The
  // last drop sits higher and is painted last, so it rests in front of the other two.
  const glm::vec4 drops[] = {{0.34f, 0.8f, 0.15f, 0}, {0.64f, 0.82f, 0.13f, 1}, {0.5f, 0.66f, 0.14f, 2}};
  const std::uint32_t light[] = {0xFF9AC8, 0xA8F07A, 0xFFE07A}, dark[] = {0xD8407A, 0x4AB83A, 0xE8A21E};
  for (const glm::vec4& d : drops) {
    const glm::vec2 at{d.x * s, d.y * s};
    const float r = d.z * s;
    const int k = static_cast<int>(d.w);
    // The box starts above the ellipse's top, so it cuts only the bottom, 0.1 r below the centre,
    // and gives the drop a flat foot.
    const Shape drop = Shape::Ellipse(at, {r, r * 1.1f}).Intersect(Shape::Box({at.x - r, at.y - r * 1.2f, 2 * r, r * 1.3f}));
    Outlined(canvas, drop, Paint::Radial(at - glm::vec2(r * 0.3f, r * 0.5f), r * 1.4f,
                                         Gradient{{0, Color::Rgb(light[k])}, {1, Color::Rgb(dark[k])}}), s);
    for (const glm::vec2 sugar : {glm::vec2(-0.4f, -0.3f), glm::vec2(0.2f, -0.6f), glm::vec2(0.45f, -0.1f)})
      canvas.Fill(Shape::Disc(at + sugar * r, r * 0.07f), Color::Rgb(0xFFFFFF, 0.85f));
  }
}

void Fir(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.24f);
  Outlined(canvas, Shape::Box({s * 0.45f, s * 0.7f, s * 0.1f, s * 0.23f}, s * 0.02f), Shaded(s * 0.45f, s * 0.55f, 0x8A5A30, 0x4A2E18), s);
  // Drooping tiers, each a fan of branches with a scalloped lower edge.
  Shape tiers;
  for (int k = 0; k < 4; ++k) {
    // Tiers run from 0.08 to 0.32, 0.23 to 0.47, 0.38 to 0.62 and 0.53 to 0.77 of `s`, each
    // starting 0.09 s above the foot of the one before, so that no gap opens between them.
    const float top = s * (0.08f + 0.15f * static_cast<float>(k)), bottom = s * (0.32f + 0.15f * static_cast<float>(k));
    const float half = s * (0.14f + 0.07f * static_cast<float>(k));
    // Three discs are then added along the lower edge for the scallops. The outer ones reach 0.62
    // + 0.36 = 0.98 of `half`, so they stay within the tier's width.
    Shape tier = Shape::Polygon({{s * 0.5f, top}, {s * 0.5f + half, bottom}, {s * 0.5f - half, bottom}});
    for (int b = -1; b <= 1; ++b)
      tier = tier.Union(Shape::Disc({s * 0.5f + static_cast<float>(b) * half * 0.62f, bottom - s * 0.02f}, half * 0.36f));
    // The first tier is assigned instead of joined, so Union is not called on the default-made
    // shape.
    tiers = k == 0 ? tier : tiers.Union(tier);
  }
  Outlined(canvas, tiers, Shaded(s * 0.2f, s * 0.8f, 0x5AAA4A, 0x1E5A30), s);
  canvas.Fill(tiers.Intersect(Shape::Box({0, 0, s * 0.44f, s})), Color::Rgb(0xD8FFB0, 0.14f));
}

void Toadstool(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.3f);
  // Two leaves behind the mushroom, with a vein down each.
  for (const float side : {-1.0f, 1.0f}) {
    const glm::vec2 mid{s * (0.5f + side * 0.2f), s * 0.72f};
    // The quarter turn taken off here is added back at each use, so the leaf and its vein turn by
    // 0.75 radians to either side. With y pointing down, both leaves slope down towards the
    // outside.
    const float angle = side * 0.75f - 1.5708f;
    Outlined(canvas, Shape::RotatedBox(mid, {s * 0.34f, s * 0.12f}, angle + 1.5708f, s * 0.06f),
             Shaded(mid.x - s * 0.1f, mid.x + s * 0.1f, 0x6AC050, 0x2E7A34), s);
    // Half of the vein, along the leaf. The vein is 0.28 s long and the leaf 0.34 s, so it stops
    // 0.03 s short of each end.
    const glm::vec2 along{std::cos(angle + 1.5708f) * s * 0.14f, std::sin(angle + 1.5708f) * s * 0.14f};
    canvas.Fill(Shape::Line(mid - along, mid + along, s * 0.012f), Color::Rgb(0xC8F0A0, 0.7f));
  }
  const glm::vec2 at{s * 0.5f, s * 0.56f};
  const float r = s * 0.26f;
  Outlined(canvas, Shape::Box({at.x - r * 0.3f, at.y, r * 0.6f, s * 0.92f - at.y}, r * 0.2f),
           Shaded(at.x - r * 0.3f, at.x + r * 0.3f, 0xFFF8EC, 0xC8BCA8), s);
  // The box cuts the ellipse 0.08 r below its centre, which makes a cap with a nearly flat
  // underside. The stem starts at the centre and was painted before, so its top is hidden.
  const Shape cap = Shape::Ellipse(at, {r, r * 0.8f}).Intersect(Shape::Box({at.x - r, at.y - r, 2 * r, r * 1.08f}));
  Outlined(canvas, cap, Paint::Radial(at - glm::vec2(r * 0.3f, r * 0.6f), r * 1.3f,
                                      Gradient{{0, Color::Rgb(0xFF6A5A)}, {1, Color::Rgb(0xB01E22)}}), s);
  // The spots' places and radii are in units of the cap's `r`, measured from its centre, so they
  // follow the cap if it is moved or resized.
  for (const glm::vec3 spot : {glm::vec3(-0.5f, -0.35f, 0.14f), glm::vec3(0.1f, -0.6f, 0.12f), glm::vec3(0.55f, -0.25f, 0.11f),
                               glm::vec3(-0.1f, -0.15f, 0.08f)})
    canvas.Fill(Shape::Disc(at + glm::vec2(spot.x, spot.y) * r, spot.z * r), Color::Rgb(0xFFFFFF, 0.92f));
}

void SnowyPine(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.24f);
  Outlined(canvas, Shape::Box({s * 0.46f, s * 0.74f, s * 0.08f, s * 0.19f}), Color::Rgb(0x5A3A24), s);
  Shape tiers = Shape::Polygon({{s * 0.5f, s * 0.1f}, {s * 0.68f, s * 0.38f}, {s * 0.32f, s * 0.38f}});
  tiers = tiers.Union(Shape::Polygon({{s * 0.5f, s * 0.26f}, {s * 0.76f, s * 0.58f}, {s * 0.24f, s * 0.58f}}));
  tiers = tiers.Union(Shape::Polygon({{s * 0.5f, s * 0.42f}, {s * 0.82f, s * 0.78f}, {s * 0.18f, s * 0.78f}}));
  Outlined(canvas, tiers, Shaded(s * 0.2f, s * 0.8f, 0x3E8A6A, 0x1A4A3E), s);
  // Snow lying on each tier's upper slopes.
  for (const glm::vec3 tier : {glm::vec3(0.1f, 0.38f, 0.18f), glm::vec3(0.26f, 0.58f, 0.26f), glm::vec3(0.42f, 0.78f, 0.32f)}) {
    // `tier` repeats the top, the bottom and the half width at the foot of each triangle above,
    // and must be kept equal to them. The snow covers the upper 45 percent of a tier but is half
    // as wide as its foot, slightly wider than the tree there: on the first tier 0.09 s against
    // 0.081 s.
    const float top = s * tier.x, depth = (tier.y - tier.x) * s * 0.45f, half = tier.z * s * 0.5f;
    const Shape cap = Shape::Polygon({{s * 0.5f, top}, {s * 0.5f + half, top + depth}, {s * 0.5f - half, top + depth}})
                          .Union(Shape::Disc({s * 0.5f - half * 0.5f, top + depth}, s * 0.035f))
                          .Union(Shape::Disc({s * 0.5f + half * 0.6f, top + depth}, s * 0.03f));
    // Clipping to the slightly grown tree lets the snow overhang the edge by 0.01 s and cuts off
    // the rest of that extra width.
    canvas.Fill(cap.Intersect(tiers.Grow(s * 0.01f)), Paint::Linear({0, top}, {0, top + depth}, Gradient(Color::Rgb(0xFFFFFF), Color::Rgb(0xD8E8F8))));
  }
}

void Snowman(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.28f);
  // One gradient serves both balls, with its bright centre at the upper left, so head and body
  // appear lit by the same light.
  const Paint snow = Paint::Radial({s * 0.42f, s * 0.4f}, s * 0.6f, Gradient{{0, Color::Rgb(0xFFFFFF)}, {1, Color::Rgb(0xB8CCE4)}});
  // The body begins at 0.55 s and the head ends at 0.58 s. The union gives them one outline, and
  // the scarf, painted next from 0.55 s to 0.61 s, covers the neck.
  Outlined(canvas, Shape::Disc({s * 0.5f, s * 0.74f}, s * 0.19f).Union(Shape::Disc({s * 0.5f, s * 0.44f}, s * 0.14f)), snow, s);
  // A scarf, coal eyes and buttons, a carrot nose.
  Outlined(canvas, Shape::Box({s * 0.37f, s * 0.55f, s * 0.26f, s * 0.06f}, s * 0.03f).Union(Shape::Box({s * 0.55f, s * 0.57f, s * 0.06f, s * 0.15f}, s * 0.02f)),
           Color::Rgb(0xE0403A), s);
  // The first two are the eyes, the last two the buttons on the body.
  for (const glm::vec2 coal : {glm::vec2(0.45f, 0.41f), glm::vec2(0.55f, 0.41f), glm::vec2(0.5f, 0.7f), glm::vec2(0.5f, 0.79f)})
    canvas.Fill(Shape::Disc(coal * s, s * 0.018f), Color::Rgb(0x2A2A34));
  canvas.Fill(Shape::Polygon({{s * 0.5f, s * 0.44f}, {s * 0.62f, s * 0.47f}, {s * 0.5f, s * 0.48f}}), Color::Rgb(0xF08A2A));
  // A black hat.
  Outlined(canvas, Shape::Box({s * 0.38f, s * 0.29f, s * 0.24f, s * 0.035f}, s * 0.01f).Union(Shape::Box({s * 0.43f, s * 0.15f, s * 0.14f, s * 0.15f}, s * 0.015f)),
           Shaded(s * 0.38f, s * 0.62f, 0x4A4A5A, 0x1A1A24), s);
}

void Volcano(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.36f);
  // Smoke puffs over the crater.
  for (const glm::vec3 puff : {glm::vec3(0.52f, 0.3f, 0.08f), glm::vec3(0.58f, 0.2f, 0.1f), glm::vec3(0.5f, 0.1f, 0.08f)})
    canvas.Fill(Shape::Disc({puff.x * s, puff.y * s}, puff.z * s), Color::Rgb(0x8A8290, 0.65f), engine::BlendOp::Over, 1, s * 0.02f);
  // Painted after the smoke, so the rim at 0.36 s hides the foot of the lowest puff, which reaches
  // down to 0.38 s.
  const Shape cone = Shape::Polygon({{s * 0.4f, s * 0.36f}, {s * 0.6f, s * 0.36f}, {s * 0.86f, s * 0.92f}, {s * 0.14f, s * 0.92f}});
  Outlined(canvas, cone, Shaded(s * 0.14f, s * 0.86f, 0x8A6A5A, 0x3A2A28), s);
  // Lava welling over the rim and running down.
  const Shape lava = Shape::Ellipse({s * 0.5f, s * 0.37f}, {s * 0.1f, s * 0.035f})
                         .Union(Shape::Polyline({{s * 0.44f, s * 0.38f}, {s * 0.4f, s * 0.52f}, {s * 0.43f, s * 0.64f}}, s * 0.04f))
                         .Union(Shape::Polyline({{s * 0.56f, s * 0.38f}, {s * 0.62f, s * 0.5f}, {s * 0.6f, s * 0.58f}}, s * 0.035f));
  // The soft, wider copy goes under the lava as its glow. It lies over the cone, so the rock
  // beside the streams is tinted as well.
  canvas.Fill(lava.Grow(s * 0.02f), Color::Rgb(0xFF6A20, 0.35f), engine::BlendOp::Over, 1, s * 0.02f);
  canvas.Fill(lava, Paint::Linear({0, s * 0.36f}, {0, s * 0.64f}, Gradient(Color::Rgb(0xFFE070), Color::Rgb(0xF0501E))));
}

void LavaRocks(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.36f);
  // The box gives both rocks a flat foot at 0.92 s. Without it a corner of the big one could come
  // as low as 0.74 + 0.2 = 0.94 s.
  const Shape big = Shape::Regular({s * 0.4f, s * 0.74f}, s * 0.2f, 6, 0.3f).Intersect(Shape::Box({0, 0, s, s * 0.92f}));
  const Shape small = Shape::Regular({s * 0.68f, s * 0.8f}, s * 0.13f, 5, 0.1f).Intersect(Shape::Box({0, 0, s, s * 0.92f}));
  // Pointers are used so that the shapes are not copied. The small rock comes second and stands in
  // front.
  for (const Shape* rock : {&big, &small}) {
    Outlined(canvas, *rock, Paint::Linear({0, s * 0.55f}, {0, s * 0.92f}, Gradient(Color::Rgb(0x6A5A58), Color::Rgb(0x2A2222))), s);
  }
  // Glowing seams in the rock.
  canvas.Fill(Shape::Polyline({{s * 0.3f, s * 0.68f}, {s * 0.38f, s * 0.74f}, {s * 0.46f, s * 0.7f}, {s * 0.5f, s * 0.8f}}, s * 0.02f)
                  .Union(Shape::Polyline({{s * 0.62f, s * 0.78f}, {s * 0.7f, s * 0.84f}, {s * 0.76f, s * 0.8f}}, s * 0.018f)),
              Color::Rgb(0xFFA040));
  canvas.Fill(Shape::Ellipse({s * 0.36f, s * 0.64f}, {s * 0.07f, s * 0.025f}), Color::Rgb(0xFFFFFF, 0.2f));
}

void Pillar(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.22f);
  // A broken column on its base: a jagged top, fluted shaft.
  Outlined(canvas, Shape::Box({s * 0.3f, s * 0.84f, s * 0.4f, s * 0.08f}, s * 0.01f), Shaded(s * 0.3f, s * 0.7f, 0xD8D0B4, 0x8A8268), s);
  // The points go up the left side, across the broken top and down the right side. The uneven
  // heights, 0.28, 0.22, 0.3, 0.18 and 0.26, make the jagged edge; the foot at 0.84 s meets the
  // top of the base.
  const Shape shaft = Shape::Polygon({{s * 0.36f, s * 0.84f}, {s * 0.36f, s * 0.28f}, {s * 0.42f, s * 0.22f}, {s * 0.48f, s * 0.3f},
                                      {s * 0.55f, s * 0.18f}, {s * 0.64f, s * 0.26f}, {s * 0.64f, s * 0.84f}});
  Outlined(canvas, shaft, Shaded(s * 0.36f, s * 0.64f, 0xE8E0C4, 0x948C70), s);
  for (const float x : {0.43f, 0.5f, 0.57f})
    canvas.Fill(Shape::Line({s * x, s * 0.34f}, {s * x, s * 0.82f}, s * 0.012f).Intersect(shaft), Color::Rgb(0x6A6450, 0.5f));
  // Moss and a vine at its foot.
  canvas.Fill(Shape::Ellipse({s * 0.42f, s * 0.84f}, {s * 0.1f, s * 0.03f}), Color::Rgb(0x4E8A3A, 0.85f));
  // The vine swings to and fro near the shaft's right edge at 0.64 s. The leaves below are placed
  // by hand along it and do not follow if its points change.
  canvas.Fill(Shape::Polyline({{s * 0.62f, s * 0.84f}, {s * 0.58f, s * 0.7f}, {s * 0.63f, s * 0.56f}, {s * 0.58f, s * 0.44f}}, s * 0.018f),
              Color::Rgb(0x3E7A2E));
  for (const glm::vec2 leaf : {glm::vec2(0.6f, 0.76f), glm::vec2(0.62f, 0.6f), glm::vec2(0.59f, 0.48f)})
    canvas.Fill(Shape::Ellipse(leaf * s, {s * 0.03f, s * 0.018f}), Color::Rgb(0x5AA048));
}

void Urn(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.26f);
  // Belly, neck, lip and foot overlap one another, so the urn gets a single outline: the neck
  // reaches into the belly down to 0.52 s, and the foot starts at 0.82 s, above the belly's end at
  // 0.86 s.
  const Shape body = Shape::Ellipse({s * 0.5f, s * 0.66f}, {s * 0.2f, s * 0.2f})
                         .Union(Shape::Box({s * 0.4f, s * 0.38f, s * 0.2f, s * 0.14f}))
                         .Union(Shape::Box({s * 0.34f, s * 0.34f, s * 0.32f, s * 0.06f}, s * 0.02f))
                         .Union(Shape::Box({s * 0.4f, s * 0.82f, s * 0.2f, s * 0.1f}, s * 0.01f));
  Outlined(canvas, body, Shaded(s * 0.3f, s * 0.7f, 0xE8A860, 0x8A4A24), s);
  // Handles and a painted band of hooks.
  for (const float side : {-1.0f, 1.0f})
    Outlined(canvas, Shape::Ring({s * (0.5f + side * 0.2f), s * 0.5f}, s * 0.06f, s * 0.025f), Color::Rgb(0xB86A34), s);
  // Cut to the body, because at this height the belly is slightly narrower than the band's 0.4 s.
  // The dots below sit at 0.63 s, the band's middle, from 0.34 s to 0.66 s across.
  canvas.Fill(Shape::Box({s * 0.3f, s * 0.6f, s * 0.4f, s * 0.06f}).Intersect(body), Color::Rgb(0x3A2418, 0.8f));
  for (int k = 0; k < 5; ++k)
    canvas.Fill(Shape::Disc({s * (0.34f + 0.08f * static_cast<float>(k)), s * 0.63f}, s * 0.015f), Color::Rgb(0xF0D8A0));
  canvas.Fill(Shape::Ellipse({s * 0.43f, s * 0.56f}, {s * 0.04f, s * 0.08f}), Color::Rgb(0xFFFFFF, 0.25f));
}

void Rocket(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.22f);
  // The fins go first: their inner edges at 0.4 s and 0.6 s lie behind the hull, which spans 0.38
  // s to 0.62 s at its widest.
  const Shape fins = Shape::Polygon({{s * 0.4f, s * 0.62f}, {s * 0.26f, s * 0.9f}, {s * 0.4f, s * 0.84f}})
                         .Union(Shape::Polygon({{s * 0.6f, s * 0.62f}, {s * 0.74f, s * 0.9f}, {s * 0.6f, s * 0.84f}}));
  Outlined(canvas, fins, Shaded(s * 0.26f, s * 0.74f, 0xFF6A5A, 0xA8282A), s);
  // The full ellipse would end at 0.88 s; cutting it at 0.86 s gives the rocket a flat tail.
  const Shape hull = Shape::Ellipse({s * 0.5f, s * 0.52f}, {s * 0.12f, s * 0.36f}).Intersect(Shape::Box({0, 0, s, s * 0.86f}));
  Outlined(canvas, hull, Shaded(s * 0.38f, s * 0.62f, 0xF4F4FA, 0x9A9AB0), s);
  // The nose is the hull's own ellipse cut off at 0.3 s, so its sides match the hull exactly. A
  // change to one ellipse must be made in the other too.
  Outlined(canvas, Shape::Ellipse({s * 0.5f, s * 0.52f}, {s * 0.12f, s * 0.36f}).Intersect(Shape::Box({0, 0, s, s * 0.3f})),
           Shaded(s * 0.38f, s * 0.62f, 0xFF7A6A, 0xB0302C), s);
  Outlined(canvas, Shape::Disc({s * 0.5f, s * 0.46f}, s * 0.06f), Paint::Radial({s * 0.48f, s * 0.44f}, s * 0.07f,
                                                                                Gradient(Color::Rgb(0xB8F0FF), Color::Rgb(0x2A7AB8))), s);
  canvas.Fill(Shape::Ellipse({s * 0.45f, s * 0.6f}, {s * 0.02f, s * 0.12f}), Color::Rgb(0xFFFFFF, 0.5f));
}

void Crystals(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.32f);
  const glm::vec4 shards[] = {{0.5f, 0.36f, 0.08f, 0}, {0.35f, 0.54f, 0.06f, -0.4f}, {0.66f, 0.56f, 0.065f, 0.35f}, {0.46f, 0.68f, 0.05f, -0.15f}};
  for (const glm::vec4& c : shards) {
    // The foot lies only half as far from the middle as the tip, so the shards fan out from a
    // common root: a tip at 0.35 s has its foot at 0.425 s.
    const glm::vec2 tip{c.x * s, c.y * s}, base{s * (0.5f + (c.x - 0.5f) * 0.5f), s * 0.9f};
    const glm::vec2 across{c.z * s, 0};
    // The points go round the outline: tip, right shoulder, right foot, left foot, left shoulder.
    // The shoulders lie 1.2 half widths below the tip, and the foot is a little narrower than they
    // are. Another order would make the edges cross.
    const Shape shard = Shape::Polygon({tip, tip + glm::vec2(c.z * s, c.z * s * 1.2f), base + across * 0.8f, base - across * 0.8f,
                                        tip + glm::vec2(-c.z * s, c.z * s * 1.2f)});
    canvas.Fill(shard.Grow(s * 0.04f), Color::Rgb(0xC080FF, 0.25f), engine::BlendOp::Over, 1, s * 0.03f);
    Outlined(canvas, shard, Shaded(tip.x - c.z * s, tip.x + c.z * s, 0xE8C8FF, 0x7A3AC8), s);
    canvas.Fill(Shape::Line(tip + glm::vec2(0, c.z * s * 0.6f), base, s * 0.012f), Color::Rgb(0xFFFFFF, 0.5f));
  }
}

// A badge's round plate with a dark rim, so that it reads on any ground and any disc.
void BadgePlate(Raster& canvas, std::uint32_t light, std::uint32_t dark) {
  const glm::vec2 c = canvas.Center();
  const float r = canvas.Size().x * 0.46f;
  // The full dark disc comes first and the coloured one, 0.84 as large, over it, so the rim is
  // what stays uncovered. Painters that use this plate must call it before their own figure.
  canvas.Fill(Shape::Disc(c, r), Color::Rgb(0x2A0A14));
  canvas.Fill(Shape::Disc(c, r * 0.84f), Paint::Radial(c - glm::vec2(r * 0.3f), r * 1.4f,
                                                       Gradient{{0, Color::Rgb(light)}, {1, Color::Rgb(dark)}}));
}

}  // namespace

const engine::Sprite& MenuArt::LevelDisc(Disc look) {
  const glm::vec2 size{DISC_SIZE, DISC_SIZE};
  // Locked leaves the switch and gets the picture below it. That return also answers for a value
  // outside the enum, so a picture always comes back.
  switch (look) {
    case Disc::Open:
      return Cached("map/level/open", size, [](Raster& canvas) {
        engine::UiArt::RoundButton(canvas, canvas.Center(), canvas.Size().x * 0.94f, Color::Rgb(0xF2A227));
      });
    case Disc::Current:
      return Cached("map/level/current", size, [](Raster& canvas) {
        const glm::vec2 c = canvas.Center();
        // The glow begins to fade at 0.7 of the radius and is gone at the canvas edge. The button
        // covers the inner 0.86 of it, so what shows is a narrow ring, already about half faded
        // where it starts. This is also why the button is smaller here than in the other two
        // looks.
        canvas.Fill(Shape::Disc(c, canvas.Size().x * 0.5f),
                    Paint::Radial(c, canvas.Size().x * 0.5f,
                                  Gradient{{0.7f, Color::Rgb(0xFFF3B0, 0.9f)}, {1, Color::Rgb(0xFFF3B0, 0)}}));
        engine::UiArt::RoundButton(canvas, c, canvas.Size().x * 0.86f, Color::Rgb(0x3FC24A));
      });
    case Disc::Locked:
      break;
  }
  return Cached("map/level/locked", size, [](Raster& canvas) {
    const glm::vec2 c = canvas.Center();
    engine::UiArt::RoundButton(canvas, c, canvas.Size().x * 0.94f, Color::Rgb(0x8C8A9A));
    // The padlock's reference point lands at 0.77 and 0.75 of the canvas, to the lower right. Its
    // body then ends at about 0.9 of the width and 0.86 of the height, so it stays on the canvas.
    Padlock(canvas, c + canvas.Size() * glm::vec2(0.27f, 0.25f), canvas.Size().x * 0.3f);
  });
}

const engine::Sprite& MenuArt::Marker() {
  return Cached("map/marker", {MARKER_SIZE, MARKER_SIZE * 1.25f}, [](Raster& canvas) {
    const float w = canvas.Size().x, h = canvas.Size().y;
    const glm::vec2 head{w / 2, w * 0.46f};
    // The upper corners of the polygon lie 0.8 r to the side and 0.55 r down, about 0.97 r from
    // the head's centre. That is just inside the disc, so the straight sides leave the circle
    // without a visible step.
    const float r = w * 0.4f;
    // A teardrop: the head's disc joined to the tip at the bottom.
    const Shape pin = Shape::Disc(head, r).Union(Shape::Polygon(
        {{w / 2 - r * 0.8f, head.y + r * 0.55f}, {w / 2 + r * 0.8f, head.y + r * 0.55f}, {w / 2, h * 0.97f}}));
    canvas.Fill(pin.Grow(w * 0.03f), Color::Rgb(0x5A3208));
    canvas.Fill(pin, Paint::Linear(
                         {0, 0}, {0, h},
                         Gradient{{0, Color::Rgb(0xFFE98A)}, {0.6f, Color::Rgb(0xF0A91E)}, {1, Color::Rgb(0xB86A0C)}}));
    canvas.Fill(Shape::Star(head, r * 0.62f, r * 0.27f, 5), Color::White());
    canvas.AddShadow({0, w * 0.04f}, w * 0.05f, Color::Rgb(0x000000, 0.4f));
  });
}

const engine::Sprite& MenuArt::Halo() {
  // The canvas is one and a half discs wide, so the ring's radius of 0.42 comes to 0.63 of
  // DISC_SIZE. An open disc's face ends at 0.47, which leaves free space between the two. The
  // ring's soft edge of 6 is in pixels and does not scale with the canvas.
  return Cached("map/halo", {DISC_SIZE * 1.5f, DISC_SIZE * 1.5f}, [](Raster& canvas) {
    const glm::vec2 c = canvas.Center();
    const float r = canvas.Size().x * 0.42f;
    canvas.Fill(Shape::Ring(c, r, canvas.Size().x * 0.06f), Color::Rgb(0xFFF6C8, 0.9f), engine::BlendOp::Over, 1, 6);
  });
}

const engine::Sprite& MenuArt::TrailDot() {
  return Cached("map/dot", {DOT_SIZE, DOT_SIZE}, [](Raster& canvas) {
    const glm::vec2 c = canvas.Center();
    // The translucent dark disc stays visible as a rim from 0.32 to 0.48 of the width, which sets
    // the light dot off from the ground.
    canvas.Fill(Shape::Disc(c, canvas.Size().x * 0.48f), Color::Rgb(0x3A1F5C, 0.55f));
    canvas.Fill(Shape::Disc(c, canvas.Size().x * 0.32f), Color::Rgb(0xFFF1C4));
  });
}

const engine::Sprite& MenuArt::Tile() {
  return Cached("map/tile", {TILE_SIZE, TILE_SIZE}, [](Raster& canvas) {
    // A few sparkles at fixed places; the tile repeats without seams because none
    // touches an edge.
    const glm::vec3 sparkles[] = {{0.2f, 0.25f, 1},    {0.7f, 0.15f, 0.6f},  {0.55f, 0.6f, 0.8f},
                                  {0.15f, 0.8f, 0.5f}, {0.85f, 0.75f, 0.7f}, {0.4f, 0.42f, 0.4f}};
    const float s = canvas.Size().x;
    // `z` scales both the glint and its faint halo. The glint nearest to an edge, at 0.85 with
    // size 0.7, reaches to about 0.88 of the side; keep such a distance when adding more.
    for (const glm::vec3& p : sparkles) {
      const glm::vec2 at{p.x * s, p.y * s};
      canvas.Fill(Shape::Star(at, s * 0.045f * p.z, s * 0.012f * p.z, 4), Color::White().WithAlpha(0.5f));
      canvas.Fill(Shape::Disc(at, s * 0.03f * p.z), Color::White().WithAlpha(0.12f), engine::BlendOp::Over, 1, 4);
    }
  });
}

const engine::Sprite& MenuArt::Switch(bool on) {
  // The two states need names of their own, since Cached would otherwise return whichever was
  // painted first.
  return Cached(on ? "menu/switch/on" : "menu/switch/off", {SWITCH_WIDTH, SWITCH_HEIGHT}, [on](Raster& canvas) {
    const float w = canvas.Size().x, h = canvas.Size().y;
    const engine::Rect track{w * 0.04f, h * 0.12f, w * 0.92f, h * 0.76f};
    canvas.Fill(Shape::Box(track, track.height / 2), Color::Rgb(0x1A1030, 0.9f));
    // The inset is 4 pixels on each side, whatever the canvas size.
    const engine::Rect inner{track.x + 4, track.y + 4, track.width - 8, track.height - 8};
    canvas.Fill(Shape::Box(inner, inner.height / 2), on ? Color::Rgb(0x3FC24A) : Color::Rgb(0x6E6A7E));
    // The knob's centre lies half the inner height from the end it rests at, which is the centre
    // of the track's rounded end, so the two curves run round the same point.
    const float knobX = on ? inner.x + inner.width - inner.height / 2 : inner.x + inner.height / 2;
    engine::UiArt::RoundButton(canvas, {knobX, h / 2}, h * 0.86f, Color::Rgb(0xF4F0FF));
  });
}

const engine::Sprite& MenuArt::Scenery(std::string_view theme, int variant) {
  using Piece = void (*)(Raster&, float);
  struct Set {
    std::string_view theme;
    Piece pieces[SCENERY_VARIANTS];
  };
  // The first row doubles as the fallback. Each row lists its pieces by variant, and the third
  // entry repeats the first because that variant is painted smaller.
  static constexpr Set SETS[] = {
      {"meadow", {Tree, Bush, Tree}},          {"desert", {Cactus, Rocks, Cactus}},
      {"ocean", {Coral, Starfish, Weed}},      {"night", {Pine, Mushrooms, Pine}},
      {"candy", {Lollipop, Gumdrops, Lollipop}},   {"forest", {Fir, Toadstool, Fir}},
      {"snow", {SnowyPine, Snowman, SnowyPine}},   {"volcano", {Volcano, LavaRocks, Volcano}},
      {"temple", {Pillar, Urn, Pillar}},           {"space", {Rocket, Crystals, Rocket}},
  };
  // Starts at the first row, so a theme that matches none is given the meadow pictures.
  const Set* set = &SETS[0];
  for (const Set& candidate : SETS)
    if (candidate.theme == theme) set = &candidate;
  // In C++ the remainder of a negative number is negative, so the size is added and the remainder
  // taken again. With three variants, -1 gives 2 and 4 gives 1, and the index stays within the
  // row.
  const int k = ((variant % SCENERY_VARIANTS) + SCENERY_VARIANTS) % SCENERY_VARIANTS;
  // Built from the row that was found and the wrapped index, not from the arguments, so unknown
  // themes and equal variants share one cached picture.
  const std::string name = "map/scenery/" + std::string(set->theme) + "/" + std::to_string(k);
  // The third piece is the first one's kind, smaller, so that a stretch does not look stamped.
  const bool smaller = k == 2;
  return Cached(name, {SCENERY_SIZE, SCENERY_SIZE}, [piece = set->pieces[k], smaller](Raster& canvas) {
    const float s = canvas.Size().x;
    if (!smaller) {
      piece(canvas, s);
      return;
    }
    // The piece is painted at full size on a canvas of its own and then scaled as a whole, so its
    // outlines and soft edges shrink with it.
    Raster drawn(static_cast<int>(s), static_cast<int>(s));
    piece(drawn, s);
    constexpr float SCALE = 0.76f;
    // The centre is set so that the scaled picture ends at the bottom edge: at 0.76 it is centred
    // at 0.62 s and covers 0.24 s to s. Centred on the canvas instead, the piece would float above
    // the ground.
    canvas.DrawTransformed(drawn, {s / 2, s - s * SCALE / 2}, SCALE, 0);
  });
}

const engine::Sprite& MenuArt::HardRim() {
  // The canvas has the same size as a level disc, so the two line up when drawn at the same place.
  // The ring's radius of 0.445 lies just inside the edge of the open disc's face at 0.47.
  return Cached("map/level/hard/rim", {DISC_SIZE, DISC_SIZE}, [](Raster& canvas) {
    const glm::vec2 c = canvas.Center();
    const float w = canvas.Size().x;
    // Over the disc's lip: a dark edge inside and out, bright red between.
    canvas.Fill(Shape::Ring(c, w * 0.445f, w * 0.095f), Color::Rgb(0x3A0610, 0.9f));
    canvas.Fill(Shape::Ring(c, w * 0.445f, w * 0.06f),
                Paint::Linear({0, 0}, {0, w}, Gradient{{0, Color::Rgb(0xFF6A5A)}, {1, Color::Rgb(0xC01822)}}));
    // A highlight from 3.6 to 5.4 radians, which is the top of the ring, leaning to the left.
    canvas.Fill(Shape::Arc(c, w * 0.445f, w * 0.02f, 3.6f, 5.4f), Color::Rgb(0xFFD0C8, 0.7f));
  });
}

const engine::Sprite& MenuArt::HardBadge() {
  return Cached("map/level/hard/badge", {BADGE_SIZE, BADGE_SIZE}, [](Raster& canvas) {
    BadgePlate(canvas, 0xFF6A4A, 0xB0141E);
    const float w = canvas.Size().x;
    // A flame: three tongues over a round base, yellow inside.
    const auto flame = [w](float k) {
      // `k` scales the flame and also lowers its base. For k = 1 the base is at 0.64 w with a
      // radius of 0.17 w; for 0.55 it is at 0.577 w with 0.0935 w, which places the small flame
      // within the large one.
      const glm::vec2 base{w * 0.5f, w * (0.5f + 0.14f * k)};
      const float r = w * 0.17f * k;
      return Shape::Disc(base, r)
          .Union(Shape::Polygon({{base.x - r, base.y}, {base.x - r * 0.2f, base.y - r * 2.4f}, {base.x + r * 0.2f, base.y - r * 0.6f},
                                 {base.x + r * 0.7f, base.y - r * 1.9f}, {base.x + r, base.y}}))
          .Union(Shape::Polygon({{base.x - r * 0.95f, base.y}, {base.x - r * 1.3f, base.y - r * 1.3f}, {base.x - r * 0.2f, base.y - r * 0.5f}}));
    };
    // Back to front: the grown dark outline, the orange flame, then the small yellow one.
    canvas.Fill(flame(1).Grow(w * 0.035f), Color::Rgb(0x3A0610));
    canvas.Fill(flame(1), Paint::Linear({0, w * 0.15f}, {0, w * 0.7f}, Gradient(Color::Rgb(0xFFB040), Color::Rgb(0xFF5A1E))));
    canvas.Fill(flame(0.55f), Color::Rgb(0xFFF0A0));
  });
}

const engine::Sprite& MenuArt::BossBadge() {
  return Cached("map/level/boss/badge", {BADGE_SIZE, BADGE_SIZE}, [](Raster& canvas) {
    const float w = canvas.Size().x;
    // The face sits a little below the middle to make room for the horns, whose tips are then at
    // 0.1 w and, with their outline, at about 0.065 w.
    const glm::vec2 c = canvas.Center() + glm::vec2(0, w * 0.04f);
    const Color dark = Color::Rgb(0x1A0A24);
    // Horns first, then the face over their roots.
    for (const float side : {-1.0f, 1.0f}) {
      // `side` mirrors the x offsets, so one set of numbers serves both horns; the eyes, brows and
      // fangs below use the same device.
      const Shape horn = Shape::Polygon({{c.x + side * w * 0.14f, c.y - w * 0.2f}, {c.x + side * w * 0.44f, c.y - w * 0.44f},
                                         {c.x + side * w * 0.32f, c.y - w * 0.08f}});
      canvas.Fill(horn.Grow(w * 0.035f), dark);
      canvas.Fill(horn, Color::Rgb(0xF4E8C8));
    }
    const Shape face = Shape::Disc(c, w * 0.33f);
    canvas.Fill(face.Grow(w * 0.05f), dark);
    canvas.Fill(face, Paint::Radial(c - glm::vec2(w * 0.1f), w * 0.45f, Gradient{{0, Color::Rgb(0xC88AF0)}, {1, Color::Rgb(0x6A2AA8)}}));
    // Angry eyes under slanted brows, and a grin with two fangs.
    for (const float side : {-1.0f, 1.0f}) {
      const glm::vec2 eye{c.x + side * w * 0.13f, c.y - w * 0.04f};
      canvas.Fill(Shape::Disc(eye, w * 0.07f), Color::Rgb(0xFFE04A));
      canvas.Fill(Shape::Disc(eye + glm::vec2(0, w * 0.01f), w * 0.03f), dark);
      // Two strokes that share the point 0.02 w inward from the eye's centre. The brow falls from
      // its outer end towards the nose, which makes the look angry.
      canvas.Fill(Shape::Line(eye + glm::vec2(-side * w * 0.02f, -w * 0.06f), eye + glm::vec2(side * w * 0.1f, -w * 0.11f), w * 0.05f)
                      .Union(Shape::Line(eye + glm::vec2(-side * w * 0.1f, -w * 0.04f), eye + glm::vec2(-side * w * 0.02f, -w * 0.06f), w * 0.05f)),
                  dark);
    }
    // The fangs hang from 0.04 w above this point to 0.04 w below it, so they stay inside the dark
    // mouth, which is 0.06 w high to either side.
    const glm::vec2 mouth = c + glm::vec2(0, w * 0.14f);
    canvas.Fill(Shape::Ellipse(mouth, {w * 0.16f, w * 0.06f}), dark);
    for (const float side : {-1.0f, 1.0f})
      canvas.Fill(Shape::Polygon({{mouth.x + side * w * 0.1f, mouth.y - w * 0.04f}, {mouth.x + side * w * 0.03f, mouth.y - w * 0.04f},
                                  {mouth.x + side * w * 0.065f, mouth.y + w * 0.04f}}),
                  Color::White());
  });
}

const engine::Sprite& MenuArt::CloudBank() {
  return Cached("map/clouds", {CLOUD_WIDTH, CLOUD_HEIGHT}, [](Raster& canvas) {
    const float w = canvas.Size().x, h = canvas.Size().y;
    // Puffs along a gentle wave, the lower row brighter; none reaches the top or bottom edge.
    Shape bank = Shape::Box({0, h * 0.42f, w, h * 0.2f});
    // Thirteen puffs, the first centred on the left edge and the last on the right, so the bank
    // fills the whole width.
    for (int i = 0; i <= 12; ++i) {
      const float x = w * static_cast<float>(i) / 12;
      // i * 5 % 3 runs 0, 2, 1 and repeats, so the radii go 0.2, 0.36 and 0.28 of `h`, an uneven
      // row that is the same on every run. With the wave of 0.05 h, the puffs stay between 0.05 h
      // and 0.87 h.
      const float r = h * (0.2f + 0.08f * static_cast<float>((i * 5) % 3));
      bank = bank.Union(Shape::Disc({x, h * (0.46f + 0.05f * std::sin(static_cast<float>(i) * 1.7f))}, r));
    }
    // A wider, soft and half clear copy goes behind the bank, so that its edge fades into the map.
    canvas.Fill(bank.Grow(h * 0.04f), Color::Rgb(0xC8D8F0, 0.5f), engine::BlendOp::Over, 1, h * 0.05f);
    canvas.Fill(bank, Paint::Linear({0, h * 0.15f}, {0, h * 0.85f},
                                    Gradient{{0, Color::Rgb(0xFFFFFF)}, {1, Color::Rgb(0xE4ECFA)}}));
    // Soft highlights halfway between neighbouring puffs, hence twelve of them and the added 0.5.
    for (int i = 0; i < 12; ++i)
      canvas.Fill(Shape::Disc({w * (static_cast<float>(i) + 0.5f) / 12, h * 0.38f}, h * 0.07f), Color::Rgb(0xFFFFFF, 0.7f),
                  engine::BlendOp::Over, 1, h * 0.04f);
  });
}
