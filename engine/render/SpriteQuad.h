#pragma once
// Recognises the common case of a triangle batch: a textured rectangle (a sprite or an
// image), two triangles (a, b, c) and (a, c, d) of one colour whose texture region is an
// upright rectangle. The software renderer draws these far faster as copies than as
// triangles, so SdlRenderer hands them over in that form. (SDL 2.26's software renderer
// also spots such rectangles by itself and then ignores a texture turned by 90 degrees,
// so every rectangle it would spot must be matched here: colours compare as bytes.)
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

struct SpriteQuad {
  // Texture axes run along the output's axes (possibly mirrored), so no rotation.
  bool upright = false;
  // Corner order whose first and third corners are the output's top-left and
  // bottom-right, the diagonal SDL's software renderer needs to copy instead of
  // rasterising (an index into the four corners a, b, c, d).
  int firstCorner = 0;
  // For a copy: the destination's centre and size in pixels, its clockwise rotation in
  // degrees, and whether the picture is mirrored left to right before rotating.
  glm::vec2 center{0, 0};
  glm::vec2 size{0, 0};
  float angleDegrees = 0;
  bool mirrored = false;
  // The texture region, in [0, 1] texture coordinates.
  Rect uv;
};

std::optional<SpriteQuad> MatchSpriteQuad(std::span<const Vertex> vertices, int a, int b, int c, int d);

}  // namespace engine
