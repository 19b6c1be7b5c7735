/*
 * Decides whether four vertices form a rectangle that shows an upright region of a texture in one
 * colour, and if so describes it by centre, size, angle and mirroring. The corners must run around
 * the outline, with c opposite a. Colour, shape and texture coordinates are tested in turn and the
 * first failure returns nothing, so the later divisions meet no zero spans.
 */
#include "engine/render/SpriteQuad.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float PIXEL_SLACK = 0.01f;
constexpr float UV_SLACK = 1e-5f;

bool Near(const glm::vec2& p, const glm::vec2& q, float slack) {
  return std::fabs(p.x - q.x) <= slack && std::fabs(p.y - q.y) <= slack;
}

float Cross(const glm::vec2& p, const glm::vec2& q) { return p.x * q.y - p.y * q.x; }

// Colours as SDL receives them, one byte a channel.
bool SameBytes(const Color& p, const Color& q) {
  auto byte = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  return byte(p.r) == byte(q.r) && byte(p.g) == byte(q.g) && byte(p.b) == byte(q.b) && byte(p.a) == byte(q.a);
}

}  // namespace

std::optional<SpriteQuad> MatchSpriteQuad(std::span<const Vertex> vertices, int a, int b, int c, int d) {
  const Vertex& A = vertices[a];
  const Vertex& B = vertices[b];
  const Vertex& C = vertices[c];
  const Vertex& D = vertices[d];
  if (!SameBytes(A.color, B.color) || !SameBytes(A.color, C.color) || !SameBytes(A.color, D.color))
    return std::nullopt;
  // A parallelogram with square corners.
  const glm::vec2 e1 = B.position - A.position, e2 = D.position - A.position;
  const float l1 = glm::length(e1), l2 = glm::length(e2);
  if (l1 < PIXEL_SLACK || l2 < PIXEL_SLACK) return std::nullopt;
  // The diagonals of a parallelogram share their midpoint, so the sums of opposite corners agree.
  if (!Near(A.position + C.position, B.position + D.position, PIXEL_SLACK)) return std::nullopt;
  // Scaling by both lengths makes this a test of the angle alone, allowing about 0.06 degrees off
  // square at any size.
  if (std::fabs(glm::dot(e1, e2)) > 1e-3f * l1 * l2) return std::nullopt;
  // The texture region spans the same corners, each edge changing one coordinate.
  if (!Near(A.uv + C.uv, B.uv + D.uv, UV_SLACK)) return std::nullopt;
  const glm::vec2 t1 = B.uv - A.uv, t2 = D.uv - A.uv;
  glm::vec2 uAxis, vAxis;  // output pixels per whole texture width and height
  // Either u runs along a to b and v along a to d, or the other way round. An edge of 50 pixels
  // that spans 0.25 of u gives an axis of 200 pixels; a negative span reverses the axis.
  if (std::fabs(t1.y) <= UV_SLACK && std::fabs(t2.x) <= UV_SLACK && std::fabs(t1.x) > UV_SLACK &&
      std::fabs(t2.y) > UV_SLACK) {
    uAxis = e1 / t1.x;
    vAxis = e2 / t2.y;
  } else if (std::fabs(t1.x) <= UV_SLACK && std::fabs(t2.y) <= UV_SLACK && std::fabs(t1.y) > UV_SLACK &&
             std::fabs(t2.x) > UV_SLACK) {
    uAxis = e2 / t2.x;
    vAxis = e1 / t1.y;
  } else {
    return std::nullopt;
  }
  const float u0 = std::min({A.uv.x, B.uv.x, C.uv.x, D.uv.x}), u1 = std::max({A.uv.x, B.uv.x, C.uv.x, D.uv.x});
  const float v0 = std::min({A.uv.y, B.uv.y, C.uv.y, D.uv.y}), v1 = std::max({A.uv.y, B.uv.y, C.uv.y, D.uv.y});
  if (u0 < -UV_SLACK || v0 < -UV_SLACK || u1 > 1 + UV_SLACK || v1 > 1 + UV_SLACK) return std::nullopt;

  SpriteQuad quad;
  quad.uv = {u0, v0, u1 - u0, v1 - v0};
  quad.center = (A.position + C.position) / 2.0f;
  quad.size = {glm::length(uAxis) * (u1 - u0), glm::length(vAxis) * (v1 - v0)};
  // A horizontal flip reverses u but leaves v alone, so a mirrored quad takes its angle from v,
  // which points to 90 degrees when unturned.
  quad.mirrored = Cross(uAxis, vAxis) < 0;
  // Output y runs down, so an angle from atan2 here is clockwise on screen, as SDL's.
  quad.angleDegrees = quad.mirrored ? glm::degrees(std::atan2(vAxis.y, vAxis.x)) - 90.0f
                                    : glm::degrees(std::atan2(uAxis.y, uAxis.x));
  quad.upright = std::fabs(uAxis.y) <= PIXEL_SLACK && std::fabs(vAxis.x) <= PIXEL_SLACK;
  const glm::vec2 corners[4] = {A.position, B.position, C.position, D.position};
  int topLeft = 0;
  for (int i = 1; i < 4; ++i)
    if (corners[i].x + corners[i].y < corners[topLeft].x + corners[topLeft].y) topLeft = i;
  // The smallest x + y marks the top left, as y runs down. Corners 1 and 3 lie on the same
  // diagonal, as do 0 and 2, so the remainder is enough to choose it.
  quad.firstCorner = topLeft % 2;
  return quad;
}

}  // namespace engine
