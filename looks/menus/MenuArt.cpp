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

Raster Blank(glm::vec2 worldSize) {
  return Raster(static_cast<int>(std::lround(worldSize.x * PIXELS)),
                static_cast<int>(std::lround(worldSize.y * PIXELS)));
}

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
  canvas.Fill(Shape::Arc(c - glm::vec2(0, s * 0.28f), s * 0.3f, s * 0.13f, 3.1416f, 6.2832f), dark);
  canvas.Fill(Shape::Arc(c - glm::vec2(0, s * 0.28f), s * 0.3f, s * 0.07f, 3.1416f, 6.2832f), Color::Rgb(0xD8D8E0));
  const engine::Rect body{c.x - s * 0.42f, c.y - s * 0.3f, s * 0.84f, s * 0.66f};
  canvas.Fill(Shape::Box(body, s * 0.12f), dark);
  const engine::Rect face{body.x + s * 0.05f, body.y + s * 0.05f, body.width - s * 0.1f, body.height - s * 0.1f};
  canvas.Fill(Shape::Box(face, s * 0.09f),
              Paint::Linear(face.Min(), {face.x, face.y + face.height},
                            Gradient{{0, Color::Rgb(0xFFE27A)}, {1, Color::Rgb(0xC98A1C)}}));
  canvas.Fill(Shape::Disc(c + glm::vec2(0, s * 0.0f), s * 0.09f), dark);
  canvas.Fill(Shape::Box({c.x - s * 0.035f, c.y, s * 0.07f, s * 0.2f}), dark);
}

// Scenery is painted on a square canvas of side `s`, standing on its bottom edge, with a
// soft shadow under it.
void GroundShadow(Raster& canvas, float s, float width) {
  canvas.Fill(Shape::Ellipse({s / 2, s * 0.93f}, {s * width, s * 0.05f}), Color::Rgb(0x000000, 0.28f),
              engine::BlendOp::Over, 1, s * 0.02f);
}

Paint Shaded(float from, float to, std::uint32_t light, std::uint32_t dark) {
  return Paint::Linear({from, 0}, {to, 0}, Gradient{{0, Color::Rgb(light)}, {1, Color::Rgb(dark)}});
}

void Outlined(Raster& canvas, const Shape& shape, const Paint& fill, float s) {
  canvas.Fill(shape.Grow(s * 0.018f), Color::Rgb(0x2A1A10, 0.8f));
  canvas.Fill(shape, fill);
}

void Tree(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.28f);
  Outlined(canvas, Shape::Box({s * 0.45f, s * 0.55f, s * 0.1f, s * 0.38f}, s * 0.03f),
           Shaded(s * 0.45f, s * 0.55f, 0x9A6A3A, 0x5C3A1C), s);
  const Shape crown = Shape::Disc({s * 0.5f, s * 0.32f}, s * 0.22f)
                          .Union(Shape::Disc({s * 0.32f, s * 0.48f}, s * 0.17f))
                          .Union(Shape::Disc({s * 0.68f, s * 0.48f}, s * 0.17f));
  Outlined(canvas, crown, Paint::Radial({s * 0.42f, s * 0.28f}, s * 0.42f,
                                        Gradient{{0, Color::Rgb(0x8EDB5A)}, {1, Color::Rgb(0x2E8A2E)}}), s);
  for (const glm::vec2 fruit : {glm::vec2(0.4f, 0.3f), glm::vec2(0.6f, 0.42f), glm::vec2(0.3f, 0.5f)})
    canvas.Fill(Shape::Disc(fruit * s, s * 0.03f), Color::Rgb(0xE8413A));
}

void Bush(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.34f);
  const Shape mound = Shape::Disc({s * 0.35f, s * 0.72f}, s * 0.18f)
                          .Union(Shape::Disc({s * 0.55f, s * 0.66f}, s * 0.2f))
                          .Union(Shape::Disc({s * 0.7f, s * 0.76f}, s * 0.14f))
                          .Intersect(Shape::Box({0, 0, s, s * 0.92f}));
  Outlined(canvas, mound, Paint::Radial({s * 0.45f, s * 0.6f}, s * 0.35f,
                                        Gradient{{0, Color::Rgb(0x7ACC4E)}, {1, Color::Rgb(0x2F7D30)}}), s);
  const std::uint32_t petals[] = {0xFFFFFF, 0xFFD23F, 0xFF8FB8, 0xFFFFFF, 0xFF8FB8};
  const glm::vec2 at[] = {{0.32f, 0.64f}, {0.5f, 0.56f}, {0.62f, 0.7f}, {0.72f, 0.68f}, {0.42f, 0.78f}};
  for (int i = 0; i < 5; ++i) {
    canvas.Fill(Shape::Star(at[i] * s, s * 0.05f, s * 0.025f, 5), Color::Rgb(petals[i]));
    canvas.Fill(Shape::Disc(at[i] * s, s * 0.015f), Color::Rgb(0xF29A1E));
  }
}

void Cactus(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.2f);
  const Shape body = Shape::Box({s * 0.42f, s * 0.2f, s * 0.16f, s * 0.73f}, s * 0.08f)
                         .Union(Shape::Box({s * 0.22f, s * 0.42f, s * 0.1f, s * 0.22f}, s * 0.05f))
                         .Union(Shape::Box({s * 0.22f, s * 0.58f, s * 0.24f, s * 0.08f}, s * 0.04f))
                         .Union(Shape::Box({s * 0.68f, s * 0.32f, s * 0.1f, s * 0.24f}, s * 0.05f))
                         .Union(Shape::Box({s * 0.54f, s * 0.5f, s * 0.24f, s * 0.08f}, s * 0.04f));
  Outlined(canvas, body, Shaded(s * 0.2f, s * 0.8f, 0x7CC46A, 0x2E7D4A), s);
  for (float y = 0.28f; y < 0.9f; y += 0.12f)
    canvas.Fill(Shape::Line({s * 0.5f, s * y}, {s * 0.5f, s * (y + 0.06f)}, s * 0.012f), Color::Rgb(0xD8F0B0, 0.7f));
  canvas.Fill(Shape::Star({s * 0.5f, s * 0.2f}, s * 0.06f, s * 0.03f, 5), Color::Rgb(0xFF6FA0));
}

void Rocks(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.36f);
  Outlined(canvas, Shape::Ellipse({s * 0.4f, s * 0.74f}, {s * 0.22f, s * 0.17f}).Intersect(Shape::Box({0, 0, s, s * 0.92f})),
           Paint::Linear({0, s * 0.55f}, {0, s * 0.92f}, Gradient{{0, Color::Rgb(0xD9A877)}, {1, Color::Rgb(0x8A5A34)}}), s);
  Outlined(canvas, Shape::Ellipse({s * 0.68f, s * 0.8f}, {s * 0.14f, s * 0.11f}).Intersect(Shape::Box({0, 0, s, s * 0.92f})),
           Paint::Linear({0, s * 0.68f}, {0, s * 0.92f}, Gradient{{0, Color::Rgb(0xC89466)}, {1, Color::Rgb(0x7A4C2A)}}), s);
  canvas.Fill(Shape::Ellipse({s * 0.34f, s * 0.66f}, {s * 0.08f, s * 0.03f}), Color::Rgb(0xFFFFFF, 0.35f));
}

void Coral(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.26f);
  const float w = s * 0.06f;
  const Shape branches = Shape::Polyline({{s * 0.5f, s * 0.92f}, {s * 0.5f, s * 0.55f}, {s * 0.36f, s * 0.3f}}, w)
                             .Union(Shape::Polyline({{s * 0.5f, s * 0.62f}, {s * 0.68f, s * 0.4f}, {s * 0.7f, s * 0.22f}}, w))
                             .Union(Shape::Polyline({{s * 0.44f, s * 0.44f}, {s * 0.26f, s * 0.4f}, {s * 0.2f, s * 0.26f}}, w))
                             .Union(Shape::Polyline({{s * 0.62f, s * 0.48f}, {s * 0.8f, s * 0.5f}}, w));
  Outlined(canvas, branches, Shaded(s * 0.2f, s * 0.8f, 0xFF8A8A, 0xD0406A), s);
  for (const glm::vec2 tip : {glm::vec2(0.36f, 0.3f), glm::vec2(0.7f, 0.22f), glm::vec2(0.2f, 0.26f), glm::vec2(0.8f, 0.5f)})
    canvas.Fill(Shape::Disc(tip * s, w * 0.7f), Color::Rgb(0xFFC4C4));
}

void Starfish(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.3f);
  const Shape star = Shape::Star({s * 0.5f, s * 0.7f}, s * 0.26f, s * 0.12f, 5, 0.2f);
  Outlined(canvas, star, Paint::Radial({s * 0.5f, s * 0.7f}, s * 0.26f,
                                       Gradient{{0, Color::Rgb(0xFFD07A)}, {1, Color::Rgb(0xF07A2A)}}), s);
  for (int i = 0; i < 5; ++i) {
    const float a = 0.2f + static_cast<float>(i) * 1.2566f - 1.5708f;
    canvas.Fill(Shape::Disc(glm::vec2(s * 0.5f, s * 0.7f) + glm::vec2(std::cos(a), std::sin(a)) * (s * 0.13f), s * 0.02f),
                Color::Rgb(0xFFF0D0));
  }
}

void Weed(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.2f);
  for (int i = 0; i < 3; ++i) {
    const float x = s * (0.38f + 0.12f * static_cast<float>(i));
    std::vector<glm::vec2> blade;
    for (int k = 0; k <= 8; ++k) {
      const float t = static_cast<float>(k) / 8;
      blade.push_back({x + std::sin(t * 6 + static_cast<float>(i)) * s * 0.05f, s * (0.92f - t * (0.55f + 0.12f * (i % 2)))});
    }
    Outlined(canvas, Shape::Polyline(blade, s * 0.05f), Shaded(x - s * 0.05f, x + s * 0.05f, 0x6AD08A, 0x1F7A5A), s);
  }
}

void Pine(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.24f);
  Outlined(canvas, Shape::Box({s * 0.46f, s * 0.72f, s * 0.08f, s * 0.2f}), Color::Rgb(0x4A3020), s);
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
  const glm::vec3 caps[] = {{0.38f, 0.62f, 0.17f}, {0.66f, 0.74f, 0.11f}};
  for (const glm::vec3& c : caps) {
    const glm::vec2 at{c.x * s, c.y * s};
    const float r = c.z * s;
    canvas.Fill(Shape::Disc(at, r * 1.9f), Color::Rgb(0x7CF0FF, 0.22f), engine::BlendOp::Over, 1, r * 0.8f);
    Outlined(canvas, Shape::Box({at.x - r * 0.3f, at.y, r * 0.6f, s * 0.92f - at.y}, r * 0.2f), Color::Rgb(0xEDE6F6), s);
    const Shape cap = Shape::Disc(at, r).Intersect(Shape::Box({at.x - r, at.y - r, 2 * r, r * 1.05f}));
    Outlined(canvas, cap, Paint::Radial(at - glm::vec2(0, r * 0.5f), r * 1.2f,
                                        Gradient{{0, Color::Rgb(0xB8FBFF)}, {1, Color::Rgb(0x3A9AD8)}}), s);
    canvas.Fill(Shape::Disc(at + glm::vec2(-r * 0.4f, -r * 0.45f), r * 0.15f), Color::Rgb(0xFFFFFF, 0.8f));
    canvas.Fill(Shape::Disc(at + glm::vec2(r * 0.35f, -r * 0.3f), r * 0.12f), Color::Rgb(0xFFFFFF, 0.8f));
  }
}

void Lollipop(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.16f);
  Outlined(canvas, Shape::Box({s * 0.475f, s * 0.4f, s * 0.05f, s * 0.53f}, s * 0.02f), Color::Rgb(0xFFF6EC), s);
  const glm::vec2 c{s * 0.5f, s * 0.3f};
  const float r = s * 0.22f;
  Outlined(canvas, Shape::Disc(c, r), Color::Rgb(0xFFFFFF), s);
  // A swirl: arcs of two colours winding into the middle.
  for (int k = 0; k < 4; ++k) {
    const float radius = r * (0.85f - 0.2f * static_cast<float>(k));
    const float from = static_cast<float>(k) * 1.3f;
    canvas.Fill(Shape::Arc(c, radius, r * 0.14f, from, from + 4.2f), Color::Rgb(k % 2 ? 0x6FD0FF : 0xFF5A8A));
  }
  canvas.Fill(Shape::Ellipse(c + glm::vec2(-r * 0.45f, -r * 0.45f), {r * 0.2f, r * 0.12f}), Color::Rgb(0xFFFFFF, 0.7f));
}

void Gumdrops(Raster& canvas, float s) {
  GroundShadow(canvas, s, 0.34f);
  const glm::vec4 drops[] = {{0.34f, 0.8f, 0.15f, 0}, {0.64f, 0.82f, 0.13f, 1}, {0.5f, 0.66f, 0.14f, 2}};
  const std::uint32_t light[] = {0xFF9AC8, 0xA8F07A, 0xFFE07A}, dark[] = {0xD8407A, 0x4AB83A, 0xE8A21E};
  for (const glm::vec4& d : drops) {
    const glm::vec2 at{d.x * s, d.y * s};
    const float r = d.z * s;
    const int k = static_cast<int>(d.w);
    const Shape drop = Shape::Ellipse(at, {r, r * 1.1f}).Intersect(Shape::Box({at.x - r, at.y - r * 1.2f, 2 * r, r * 1.3f}));
    Outlined(canvas, drop, Paint::Radial(at - glm::vec2(r * 0.3f, r * 0.5f), r * 1.4f,
                                         Gradient{{0, Color::Rgb(light[k])}, {1, Color::Rgb(dark[k])}}), s);
    for (const glm::vec2 sugar : {glm::vec2(-0.4f, -0.3f), glm::vec2(0.2f, -0.6f), glm::vec2(0.45f, -0.1f)})
      canvas.Fill(Shape::Disc(at + sugar * r, r * 0.07f), Color::Rgb(0xFFFFFF, 0.85f));
  }
}

}  // namespace

const engine::Sprite& MenuArt::LevelDisc(Disc look) {
  const glm::vec2 size{DISC_SIZE, DISC_SIZE};
  switch (look) {
    case Disc::Open:
      return Cached("map/level/open", size, [](Raster& canvas) {
        engine::UiArt::RoundButton(canvas, canvas.Center(), canvas.Size().x * 0.94f, Color::Rgb(0xF2A227));
      });
    case Disc::Current:
      return Cached("map/level/current", size, [](Raster& canvas) {
        const glm::vec2 c = canvas.Center();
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
    Padlock(canvas, c + canvas.Size() * glm::vec2(0.27f, 0.25f), canvas.Size().x * 0.3f);
  });
}

const engine::Sprite& MenuArt::Marker() {
  return Cached("map/marker", {MARKER_SIZE, MARKER_SIZE * 1.25f}, [](Raster& canvas) {
    const float w = canvas.Size().x, h = canvas.Size().y;
    const glm::vec2 head{w / 2, w * 0.46f};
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
  return Cached("map/halo", {DISC_SIZE * 1.5f, DISC_SIZE * 1.5f}, [](Raster& canvas) {
    const glm::vec2 c = canvas.Center();
    const float r = canvas.Size().x * 0.42f;
    canvas.Fill(Shape::Ring(c, r, canvas.Size().x * 0.06f), Color::Rgb(0xFFF6C8, 0.9f), engine::BlendOp::Over, 1, 6);
  });
}

const engine::Sprite& MenuArt::TrailDot() {
  return Cached("map/dot", {DOT_SIZE, DOT_SIZE}, [](Raster& canvas) {
    const glm::vec2 c = canvas.Center();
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
    for (const glm::vec3& p : sparkles) {
      const glm::vec2 at{p.x * s, p.y * s};
      canvas.Fill(Shape::Star(at, s * 0.045f * p.z, s * 0.012f * p.z, 4), Color::White().WithAlpha(0.5f));
      canvas.Fill(Shape::Disc(at, s * 0.03f * p.z), Color::White().WithAlpha(0.12f), engine::BlendOp::Over, 1, 4);
    }
  });
}

const engine::Sprite& MenuArt::Switch(bool on) {
  return Cached(on ? "menu/switch/on" : "menu/switch/off", {SWITCH_WIDTH, SWITCH_HEIGHT}, [on](Raster& canvas) {
    const float w = canvas.Size().x, h = canvas.Size().y;
    const engine::Rect track{w * 0.04f, h * 0.12f, w * 0.92f, h * 0.76f};
    canvas.Fill(Shape::Box(track, track.height / 2), Color::Rgb(0x1A1030, 0.9f));
    const engine::Rect inner{track.x + 4, track.y + 4, track.width - 8, track.height - 8};
    canvas.Fill(Shape::Box(inner, inner.height / 2), on ? Color::Rgb(0x3FC24A) : Color::Rgb(0x6E6A7E));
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
  static constexpr Set SETS[] = {
      {"meadow", {Tree, Bush, Tree}},          {"desert", {Cactus, Rocks, Cactus}},
      {"ocean", {Coral, Starfish, Weed}},      {"night", {Pine, Mushrooms, Pine}},
      {"candy", {Lollipop, Gumdrops, Lollipop}},
  };
  const Set* set = &SETS[0];
  for (const Set& candidate : SETS)
    if (candidate.theme == theme) set = &candidate;
  const int k = ((variant % SCENERY_VARIANTS) + SCENERY_VARIANTS) % SCENERY_VARIANTS;
  const std::string name = "map/scenery/" + std::string(set->theme) + "/" + std::to_string(k);
  // The third piece is the first one's kind, smaller, so that a stretch does not look stamped.
  const bool smaller = k == 2;
  return Cached(name, {SCENERY_SIZE, SCENERY_SIZE}, [piece = set->pieces[k], smaller](Raster& canvas) {
    const float s = canvas.Size().x;
    if (!smaller) {
      piece(canvas, s);
      return;
    }
    Raster drawn(static_cast<int>(s), static_cast<int>(s));
    piece(drawn, s);
    constexpr float SCALE = 0.76f;
    canvas.DrawTransformed(drawn, {s / 2, s - s * SCALE / 2}, SCALE, 0);
  });
}

const engine::Sprite& MenuArt::CloudBank() {
  return Cached("map/clouds", {CLOUD_WIDTH, CLOUD_HEIGHT}, [](Raster& canvas) {
    const float w = canvas.Size().x, h = canvas.Size().y;
    // Puffs along a gentle wave, the lower row brighter; none reaches the top or bottom edge.
    Shape bank = Shape::Box({0, h * 0.42f, w, h * 0.2f});
    for (int i = 0; i <= 12; ++i) {
      const float x = w * static_cast<float>(i) / 12;
      const float r = h * (0.2f + 0.08f * static_cast<float>((i * 5) % 3));
      bank = bank.Union(Shape::Disc({x, h * (0.46f + 0.05f * std::sin(static_cast<float>(i) * 1.7f))}, r));
    }
    canvas.Fill(bank.Grow(h * 0.04f), Color::Rgb(0xC8D8F0, 0.5f), engine::BlendOp::Over, 1, h * 0.05f);
    canvas.Fill(bank, Paint::Linear({0, h * 0.15f}, {0, h * 0.85f},
                                    Gradient{{0, Color::Rgb(0xFFFFFF)}, {1, Color::Rgb(0xE4ECFA)}}));
    for (int i = 0; i < 12; ++i)
      canvas.Fill(Shape::Disc({w * (static_cast<float>(i) + 0.5f) / 12, h * 0.38f}, h * 0.07f), Color::Rgb(0xFFFFFF, 0.7f),
                  engine::BlendOp::Over, 1, h * 0.04f);
  });
}
