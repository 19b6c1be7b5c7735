/*
 * Builds digit and question mark shapes out of thick polylines. A table gives a character's
 * strokes in a unit box; Make scales them to the wanted height, moves them to the centre and joins
 * them into one shape. Has asks the same table, so a new case there serves both.
 */
#include "engine/raster/Glyphs.h"

#include <cmath>
#include <vector>

#include "engine/raster/StrokePoints.h"

namespace engine {
namespace {

using strokes::Points;
using strokes::Then;

// Glyph strokes live in a box 1 wide and 1 tall (y down); angles in degrees, 0 to the
// right and 90 downwards.
Points Arc(glm::vec2 c, glm::vec2 r, float from, float to, int steps = 20) {
  return strokes::Arc(c, r, from, to, steps);
}

// A quadratic Bezier curve sampled at `steps` + 1 points, both ends included. `steps` must be
// above zero, since t divides by it.
Points Curve(glm::vec2 a, glm::vec2 control, glm::vec2 b, int steps = 14) {
  Points out;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    out.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b);
  }
  return out;
}

std::vector<Points> Strokes(char c) {
  switch (c) {
    case '0': return {Arc({0.5f, 0.5f}, {0.42f, 0.5f}, 0, 360, 36)};
    case '1': return {{{0.2f, 0.22f}, {0.58f, 0.0f}, {0.58f, 1.0f}}};
    // Angles run past 360 to keep the sweep in one direction: 195 starts at the left, 270 is the
    // top and 380 ends 20 degrees below the right.
    case '2': return {Then(Arc({0.5f, 0.28f}, {0.4f, 0.28f}, 195, 380), {{0.06f, 1.0f}, {0.96f, 1.0f}})};
    case '3': return {Then(Arc({0.5f, 0.25f}, {0.38f, 0.25f}, 200, 450), Arc({0.5f, 0.73f}, {0.44f, 0.27f}, -90, 160))};
    case '4': return {{{0.72f, 1.0f}, {0.72f, 0.0f}, {0.04f, 0.7f}, {0.98f, 0.7f}}};
    case '5': return {Then({{0.9f, 0.0f}, {0.18f, 0.0f}, {0.12f, 0.46f}}, Arc({0.5f, 0.68f}, {0.42f, 0.32f}, -125, 150))};
    case '6': return {Curve({0.84f, 0.05f}, {0.1f, 0.05f}, {0.1f, 0.68f}), Arc({0.5f, 0.68f}, {0.4f, 0.32f}, 0, 360, 32)};
    case '7': return {{{0.04f, 0.0f}, {0.96f, 0.0f}, {0.38f, 1.0f}}};
    case '8': return {Arc({0.5f, 0.25f}, {0.34f, 0.25f}, 0, 360, 28), Arc({0.5f, 0.72f}, {0.42f, 0.28f}, 0, 360, 32)};
    case '9': return {Arc({0.5f, 0.32f}, {0.4f, 0.32f}, 0, 360, 32), Curve({0.9f, 0.32f}, {0.9f, 0.95f}, {0.16f, 0.95f})};
    case '?':
      // The dot is a stroke of a single point, so its size comes from the stroke width alone.
      return {Then(Arc({0.5f, 0.27f}, {0.4f, 0.27f}, 190, 395), {{0.5f, 0.58f}, {0.5f, 0.7f}}), {{0.5f, 1.0f}}};
    default: return {};
  }
}

}  // namespace

bool Glyphs::Has(char c) { return !Strokes(c).empty(); }

Shape Glyphs::Make(char c, glm::vec2 center, float height, float stroke) {
  const float width = height * 0.62f;
  // The strokes' centre lines fit in the box; the stroke itself overhangs by half its width.
  const glm::vec2 origin = center - glm::vec2(width, height) / 2.0f;
  Shape out;
  for (Points points : Strokes(c)) {
    for (auto& p : points) p = origin + p * glm::vec2(width, height);
    out = out.Union(Shape::Polyline(std::move(points), stroke));
  }
  return out;
}

}  // namespace engine
