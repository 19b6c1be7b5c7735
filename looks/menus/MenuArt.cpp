#include "looks/menus/MenuArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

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
