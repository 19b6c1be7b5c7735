#pragma once
// An orthographic view of the world on an output of some size: `center` is the world
// point at the middle of the output and `halfHeight` the world distance from the middle
// to the top edge. World y runs up, output pixels run right and down. The width shown
// follows the output's aspect, so a wider output shows more world to the sides.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Rect.h"

namespace engine {

struct OrthoView {
  glm::vec2 center{0, 0};
  float halfHeight = 3.2f;

  // Zero for an empty output or a non-positive half-height, which show nothing.
  float PixelsPerUnit(glm::ivec2 output) const;
  glm::vec2 WorldToScreen(const glm::vec2& world, glm::ivec2 output) const;
  // The centre for a degenerate view, so callers never see infinities.
  glm::vec2 ScreenToWorld(const glm::vec2& screen, glm::ivec2 output) const;
  // Maps world units to output pixels (for Painter::PushTransform).
  glm::mat3 WorldToPixel(glm::ivec2 output) const;
  // The world rectangle the output shows.
  Rect VisibleWorld(glm::ivec2 output) const;
};

}  // namespace engine
