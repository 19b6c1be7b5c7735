/*
 * Lays out a line of text as one shape. Text measures the line with Width, starts half of that
 * left of the centre and walks the characters, taking digits from Glyphs and other characters from
 * the stroke table here. Advance gives a character's room both when measuring and when placing, so
 * the two agree. Line then puts the collected shapes behind a single distance function.
 */
#include "engine/raster/Lettering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "engine/raster/Glyphs.h"
#include "engine/raster/StrokePoints.h"

namespace engine {
namespace {

using strokes::Points;
using strokes::Then;
// The stroke width eats into this: at height 100 with strokes 20 wide, two upright stems are 36
// apart at their centres and show a gap of 16.
constexpr float GAP = 0.36f;          // between letters' centre lines, in heights
constexpr float SPACE = 0.4f;         // a space's width, in heights
// Glyphs::Make has this factor written out separately, so a change to one needs the other, or
// digits no longer sit centred in their advance.
constexpr float DIGIT_WIDTH = 0.62f;  // as Glyphs draws them

// Letter strokes live in a box `Width` wide and 1 tall (y down); angles in degrees, 0 to
// the right and 90 downwards.
Points LetterArc(glm::vec2 c, glm::vec2 r, float from, float to, int steps = 18) {
  return strokes::Arc(c, r, from, to, steps);
}

// Width is in heights. An empty stroke list marks a character the table lacks, which is how
// Advance tells a space from the zero-wide 'I'.
struct Letter {
  float width = 0;
  std::vector<Points> strokes;
};

Letter LetterStrokes(char c) {
  switch (c) {
    case 'A': return {0.72f, {{{0, 1}, {0.36f, 0}, {0.72f, 1}}, {{0.14f, 0.64f}, {0.58f, 0.64f}}}};
    case 'B':
      return {0.6f, {Then(Then({{0, 1}, {0, 0}, {0.34f, 0}}, LetterArc({0.34f, 0.24f}, {0.24f, 0.24f}, -90, 90)),
                          Then({{0, 0.48f}, {0.36f, 0.48f}}, Then(LetterArc({0.36f, 0.74f}, {0.26f, 0.26f}, -90, 90), {{0, 1}})))}};
    // Falling angles run anticlockwise on screen: from -45 at the upper right over the top (-90)
    // and the left (-180) to -315 at the lower right.
    case 'C': return {0.66f, {LetterArc({0.4f, 0.5f}, {0.4f, 0.5f}, -45, -315, 28)}};
    case 'D': return {0.68f, {Then({{0, 0}, {0, 1}, {0.22f, 1}}, Then(LetterArc({0.22f, 0.5f}, {0.46f, 0.5f}, 90, -90, 22), {{0, 0}}))}};
    case 'E': return {0.56f, {{{0.56f, 0}, {0, 0}, {0, 1}, {0.56f, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}};
    case 'F': return {0.54f, {{{0.54f, 0}, {0, 0}, {0, 1}}, {{0, 0.5f}, {0.44f, 0.5f}}}};
    case 'G': return {0.7f, {Then(LetterArc({0.4f, 0.5f}, {0.4f, 0.5f}, -45, -360, 28), {{0.8f, 0.56f}, {0.44f, 0.56f}})}};
    case 'H': return {0.64f, {{{0, 0}, {0, 1}}, {{0.64f, 0}, {0.64f, 1}}, {{0, 0.5f}, {0.64f, 0.5f}}}};
    case 'I': return {0, {{{0, 0}, {0, 1}}}};
    case 'J': return {0.5f, {Then({{0.5f, 0}, {0.5f, 0.7f}}, LetterArc({0.25f, 0.7f}, {0.25f, 0.3f}, 0, 170))}};
    case 'L': return {0.52f, {{{0, 0}, {0, 1}, {0.52f, 1}}}};
    case 'M': return {0.84f, {{{0, 1}, {0, 0}, {0.42f, 0.62f}, {0.84f, 0}, {0.84f, 1}}}};
    case 'N': return {0.64f, {{{0, 1}, {0, 0}, {0.64f, 1}, {0.64f, 0}}}};
    case 'O': return {0.8f, {LetterArc({0.4f, 0.5f}, {0.4f, 0.5f}, 0, 360, 32)}};
    case 'R':
      return {0.62f, {Then(Then({{0, 1}, {0, 0}, {0.34f, 0}}, LetterArc({0.34f, 0.26f}, {0.26f, 0.26f}, -90, 90)), {{0, 0.52f}}),
                      {{0.3f, 0.52f}, {0.62f, 1}}}};
    case 'S':
      return {0.6f, {Then(LetterArc({0.3f, 0.25f}, {0.29f, 0.25f}, -25, -270), LetterArc({0.3f, 0.74f}, {0.3f, 0.26f}, -90, 155))}};
    case 'T': return {0.64f, {{{0, 0}, {0.64f, 0}}, {{0.32f, 0}, {0.32f, 1}}}};
    case 'U': return {0.64f, {Then(Then({{0, 0}, {0, 0.66f}}, LetterArc({0.32f, 0.66f}, {0.32f, 0.34f}, 180, 0)), {{0.64f, 0}})}};
    case 'W': return {0.96f, {{{0, 0}, {0.22f, 1}, {0.48f, 0.28f}, {0.74f, 1}, {0.96f, 0}}}};
    case 'X': return {0.66f, {{{0, 0}, {0.66f, 1}}, {{0.66f, 0}, {0, 1}}}};
    case '+': return {0.62f, {{{0, 0.55f}, {0.62f, 0.55f}}, {{0.31f, 0.24f}, {0.31f, 0.86f}}}};
    case '!': return {0, {{{0, 0}, {0, 0.66f}}, {{0, 1}}}};
    default: return {};
  }
}

// Digits must be caught first: the letter table lacks them, so they would otherwise get a space's
// 0.4 instead of 0.62.
float Advance(char c) {
  if (c >= '0' && c <= '9') return DIGIT_WIDTH;
  const Letter letter = LetterStrokes(c);
  return letter.strokes.empty() ? SPACE : letter.width;
}

// The letters of a line as one shape. A letter far from a point answers with the distance
// to its box, which is never more than the true one, so painting stays exact near every
// edge while most letters cost one box test per pixel.
Shape Line(std::vector<Shape> letters) {
  // Text that is empty or only spaces brings no shapes, and front() below needs one.
  if (letters.empty()) return {};
  Rect bounds = letters.front().Bounds();
  for (const Shape& s : letters) {
    const glm::vec2 lo = glm::min(bounds.Min(), s.Bounds().Min()), hi = glm::max(bounds.Max(), s.Bounds().Max());
    bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // Far enough that outlines grown from the text still see exact distances.
  constexpr float EXACT_WITHIN = 48;
  // The closure takes over the letters, so their joint bounds had to be worked out before this
  // move.
  return {[letters = std::move(letters)](glm::vec2 p) {
            float best = 1e9f;
            for (const Shape& s : letters) {
              const Rect& b = s.Bounds();
              // Per axis, how far p lies beyond the box, or 0 within it. For a box from x 10 to
              // 30, p.x = 5 gives max(5, -25) = 5 and p.x = 20 gives max(-10, -10), raised to 0.
              const glm::vec2 outside = glm::max(glm::max(b.Min() - p, p - b.Max()), glm::vec2(0));
              const float boxDistance = std::sqrt(outside.x * outside.x + outside.y * outside.y);
              best = std::min(best, boxDistance > EXACT_WITHIN ? boxDistance : s.Distance(p));
            }
            return best;
          },
          bounds};
}

}  // namespace

// Gaps go between characters only: "AB" at height 100 is 72 + 36 + 60 = 168.
float Lettering::Width(std::string_view text, float height) {
  float width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) width += Advance(text[i]) * height + (i > 0 ? GAP * height : 0);
  return width;
}

Shape Lettering::Text(std::string_view text, glm::vec2 center, float height, float stroke) {
  std::vector<Shape> letters;
  glm::vec2 origin = center - glm::vec2(Width(text, height), height) / 2.0f;
  for (char c : text) {
    const float advance = Advance(c) * height;
    if (c >= '0' && c <= '9') {
      letters.push_back(Glyphs::Make(c, origin + glm::vec2(advance, height) / 2.0f, height, stroke));
    } else {
      // The loop holds on to a member of the temporary Letter, which keeps that Letter alive until
      // the loop ends.
      for (Points points : LetterStrokes(c).strokes) {
        for (auto& p : points) p = origin + p * height;
        letters.push_back(Shape::Polyline(std::move(points), stroke));
      }
    }
    origin.x += advance + GAP * height;
  }
  return Line(std::move(letters));
}

}  // namespace engine
