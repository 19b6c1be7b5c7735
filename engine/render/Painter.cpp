/*
 * Builds shapes, pictures and text as triangle meshes in local units and hands them to the
 * renderer in pixels. The drawing methods end in DrawTriangles, some by way of DrawImage or
 * DrawPolyline, and that is where the current transform, tint and blend mode are applied. The
 * stacks hold products already combined with what lies below, so drawing reads just the top entry.
 * Local y is taken to run upwards while texture rows run downwards, which is why the quads pair
 * their lower edge with the larger v.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace engine {
namespace {
constexpr float TAU = 2 * std::numbers::pi_v<float>;
// Bends up to this many radians (30 degrees) are mitred: the corner sticks out less than
// 4% beyond a round join, too little to see.
constexpr float MITRE_LIMIT = TAU / 12;
}

// glm stores matrices by column, so m[2] is the third column, the one that the 1 in (x, y, 1)
// multiplies.
glm::mat3 Translate2D(const glm::vec2& t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// The columns are the images of the x and y axes. A positive angle turns x towards y, which is
// counter-clockwise where y runs up.
glm::mat3 Rotate2D(float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c, s, 0);
  m[1] = glm::vec3(-s, c, 0);
  return m;
}

glm::mat3 Scale2D(const glm::vec2& s) {
  glm::mat3 m(1.0f);
  m[0][0] = s.x;
  m[1][1] = s.y;
  return m;
}

// The identity and white entries pushed here stay at the bottom: the Pop methods refuse to remove
// the last entry, so back() is valid even after a Pop too many.
Painter::Painter(Renderer& renderer, TextEngine* text) : renderer_(renderer), text_(text) {
  transforms_.push_back(glm::mat3(1.0f));
  tints_.push_back(Color::White());
}

// The new matrix goes on the right and so acts on points first: after pushing A and then B, a
// point p lands at A * (B * p).
void Painter::PushTransform(const glm::mat3& m) { transforms_.push_back(transforms_.back() * m); }

void Painter::PopTransform() {
  if (transforms_.size() > 1) transforms_.pop_back();
}

void Painter::PushTint(const Color& tint) { tints_.push_back(tints_.back() * tint); }

void Painter::PopTint() {
  if (tints_.size() > 1) tints_.pop_back();
}

glm::vec2 Painter::ToPixels(const glm::vec2& p) const {
  const glm::vec3 r = transforms_.back() * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

Color Painter::Tinted(const Color& c) const { return c * tints_.back(); }

// The square root of the determinant's size is the mean scale of the transform, also under
// rotation or mirroring. Circles get one segment per two pixels of radius within 12 to 96: a
// radius of 100 pixels gives 50, one of 10 pixels gives 12.
int Painter::SegmentsFor(float radiusLocal) const {
  const glm::mat3& m = transforms_.back();
  const float scale = std::sqrt(std::fabs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
  const float px = radiusLocal * scale;
  return std::clamp(static_cast<int>(px / 2.0f), 12, 96);
}

// The vertices come by value because they are converted in place; callers that are done with
// theirs move them in. An empty mesh neither reaches the renderer nor counts as a batch.
void Painter::DrawTriangles(const ImagePtr& image, std::vector<Vertex> vertices, const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) return;
  for (auto& v : vertices) {
    v.position = ToPixels(v.position);
    v.color = Tinted(v.color);
  }
  renderer_.DrawTriangles(image, vertices, indices, blend_);
  ++batches_;
}

void Painter::DrawSprite(const Sprite& sprite, const glm::mat3& model, const Color& tint, bool flipX, bool flipY) {
  // The pivot is a fraction of the size and becomes the origin of the model: pivot 0.5 with size 2
  // spans -1 to 1, pivot 0 spans 0 to 2.
  const glm::vec2 lo = -sprite.pivot * sprite.size;
  const glm::vec2 hi = (glm::vec2(1.0f) - sprite.pivot) * sprite.size;
  float u0 = sprite.uv.x, u1 = sprite.uv.x + sprite.uv.width;
  float vTop = sprite.uv.y, vBottom = sprite.uv.y + sprite.uv.height;
  // Flipping swaps texture coordinates and leaves the corners alone, so the sprite stays in place
  // about its pivot.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  auto at = [&](float x, float y) {
    const glm::vec3 p = model * glm::vec3(x, y, 1.0f);
    return glm::vec2(p.x, p.y);
  };
  DrawTriangles(sprite.image,
                {{at(lo.x, lo.y), tint, {u0, vBottom}},
                 {at(hi.x, lo.y), tint, {u1, vBottom}},
                 {at(hi.x, hi.y), tint, {u1, vTop}},
                 {at(lo.x, hi.y), tint, {u0, vTop}}},
                {0, 1, 2, 0, 2, 3});
}

void Painter::DrawImage(const ImagePtr& image, const Rect& dest, const Color& tint, const Rect& uv) {
  // A part ending on the picture's edge (1 - amount + amount) may round past it.
  const float u0 = std::clamp(uv.x, 0.0f, 1.0f), u1 = std::clamp(uv.x + uv.width, 0.0f, 1.0f);
  const float vTop = std::clamp(uv.y, 0.0f, 1.0f), vBottom = std::clamp(uv.y + uv.height, 0.0f, 1.0f);
  DrawTriangles(image,
                {{{dest.x, dest.y}, tint, {u0, vBottom}},
                 {{dest.x + dest.width, dest.y}, tint, {u1, vBottom}},
                 {{dest.x + dest.width, dest.y + dest.height}, tint, {u1, vTop}},
                 {{dest.x, dest.y + dest.height}, tint, {u0, vTop}}},
                {0, 1, 2, 0, 2, 3});
}

void Painter::DrawImageFilled(const ImagePtr& image, const Rect& dest, const FillSettings& fill, const Color& tint) {
  // The straight fills crop the rectangle and the texture by the same share, so the picture is cut
  // off rather than squeezed. For a width of 200, amount 0.25 and reverse, the quad starts 150 to
  // the right and shows u from 0.75 to 1.
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fill.method == FillMethod::Horizontal) {
    const float w = dest.width * amount;
    const float x = fill.reverse ? dest.x + dest.width - w : dest.x;
    const float u = fill.reverse ? 1 - amount : 0;
    DrawImage(image, {x, dest.y, w, dest.height}, tint, {u, 0, amount, 1});
    return;
  }
  if (fill.method == FillMethod::Vertical) {
    const float h = dest.height * amount;
    const float y = fill.reverse ? dest.y + dest.height - h : dest.y;
    // Texture rows run downwards while local y runs upwards.
    const float v = fill.reverse ? 0 : 1 - amount;
    DrawImage(image, {dest.x, y, dest.width, h}, tint, {0, v, 1, amount});
    return;
  }
  // Radial: a fan from the centre, starting at the top and running clockwise (or
  // counter-clockwise when reversed); each ray ends on the rectangle's border.
  const glm::vec2 c = dest.Center();
  const glm::vec2 half = dest.Size() / 2.0f;
  // Distance along a ray to the rectangle's edge: the nearer of the vertical and horizontal sides.
  // Sine on x and cosine on y make angle 0 point up and growing angles run clockwise. The 1e9
  // stands for a side that a ray parallel to it does not meet, avoiding a division by zero.
  auto border = [&](float angle) {
    const glm::vec2 dir(std::sin(angle), std::cos(angle));
    const float tx = dir.x != 0 ? half.x / std::fabs(dir.x) : 1e9f;
    const float ty = dir.y != 0 ? half.y / std::fabs(dir.y) : 1e9f;
    return c + dir * std::min(tx, ty);
  };
  // Rays that end on a corner or along an axis land a rounding error outside the
  // rectangle; their picture coordinates must stay within the picture all the same.
  auto vertexAt = [&](const glm::vec2& p) {
    const glm::vec2 uv((p.x - dest.x) / dest.width, 1 - (p.y - dest.y) / dest.height);
    return Vertex{p, tint, glm::clamp(uv, glm::vec2(0.0f), glm::vec2(1.0f))};
  };
  // 64 steps make a full turn, and a quarter takes 16; small amounts still get 4.
  const int steps = std::max(4, static_cast<int>(std::ceil(amount * 64)));
  std::vector<Vertex> vertices{vertexAt(c)};
  std::vector<int> indices;
  for (int i = 0; i <= steps; ++i) {
    const float a = TAU * amount * static_cast<float>(i) / static_cast<float>(steps);
    vertices.push_back(vertexAt(border(fill.reverse ? -a : a)));
    // Vertex 0 is the centre and ray i is vertex i + 1, so this triangle joins the previous ray to
    // the new one.
    if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
  }
  DrawTriangles(image, std::move(vertices), indices);
}

void Painter::FillRect(const Rect& r, const Color& color) {
  DrawTriangles(nullptr,
                {{{r.x, r.y}, color, {}},
                 {{r.x + r.width, r.y}, color, {}},
                 {{r.x + r.width, r.y + r.height}, color, {}},
                 {{r.x, r.y + r.height}, color, {}}},
                {0, 1, 2, 0, 2, 3});
}

void Painter::FillRoundedRect(const Rect& r, float radius, const Color& color) {
  // Half the shorter side is the largest radius at which the corner arcs still fit; there the
  // short ends become half circles.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  if (radius <= 0) return FillRect(r, color);
  const int perCorner = std::max(3, SegmentsFor(radius) / 4);
  // Top right, top left, bottom left, bottom right with y up: corner k covers the quarter turn
  // starting at k * 90 degrees, so the order must match the angles below for the outline to run
  // round without crossing itself.
  const glm::vec2 centers[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius},
                                {r.x + r.width - radius, r.y + radius}};
  std::vector<Vertex> vertices{{r.Center(), color, {}}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= perCorner; ++i) {
      const float a = TAU / 4 * (corner + static_cast<float>(i) / perCorner);
      vertices.push_back({centers[corner] + radius * glm::vec2(std::cos(a), std::sin(a)), color, {}});
    }
  std::vector<int> indices;
  const int n = static_cast<int>(vertices.size()) - 1;
  // A fan round the centre vertex 0. The rim is numbered 1 to n, and `i % n + 1` leads the last
  // rim vertex back to 1. The straight sides need no vertices of their own, being the rim edges
  // between one corner's end and the next one's start.
  for (int i = 1; i <= n; ++i) indices.insert(indices.end(), {0, i, i % n + 1});
  DrawTriangles(nullptr, std::move(vertices), indices);
}

void Painter::StrokeRect(const Rect& r, float width, const Color& color) {
  DrawPolyline({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}, width,
               color, true);
}

void Painter::FillCircle(const glm::vec2& center, float radius, const Color& color, int segments) {
  if (segments <= 0) segments = SegmentsFor(radius);
  std::vector<Vertex> vertices{{center, color, {}}};
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    const float a = TAU * static_cast<float>(i) / segments;
    vertices.push_back({center + radius * glm::vec2(std::cos(a), std::sin(a)), color, {}});
    // The modulo closes the circle: with 12 segments the last triangle is {0, 12, 1}.
    indices.insert(indices.end(), {0, i + 1, (i + 1) % segments + 1});
  }
  DrawTriangles(nullptr, std::move(vertices), indices);
}

void Painter::StrokeCircle(const glm::vec2& center, float radius, float width, const Color& color, int segments) {
  if (segments <= 0) segments = SegmentsFor(radius);
  // A stroke wider than the diameter would give a negative inner radius; held at zero, the ring
  // becomes a full disc.
  const float inner = std::max(0.0f, radius - width / 2), outer = radius + width / 2;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i < segments; ++i) {
    const float a = TAU * static_cast<float>(i) / segments;
    const glm::vec2 d(std::cos(a), std::sin(a));
    vertices.push_back({center + inner * d, color, {}});
    vertices.push_back({center + outer * d, color, {}});
    // Vertices come in pairs, inner at 2i and outer at 2i + 1; the last pair joins up with pair 0.
    const int k = 2 * i, next = 2 * ((i + 1) % segments);
    indices.insert(indices.end(), {k, k + 1, next + 1, k, next + 1, next});
  }
  DrawTriangles(nullptr, std::move(vertices), indices);
}

void Painter::DrawLine(const glm::vec2& a, const glm::vec2& b, float width, const Color& color) {
  const glm::vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A line without length has no direction, and the division below would be by zero.
  if (len <= 0) return;
  // Perpendicular to the line and half its width long, so the quad reaches equally far to both
  // sides and ends squarely at a and b.
  const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width / 2);
  DrawTriangles(nullptr, {{a + n, color, {}}, {b + n, color, {}}, {b - n, color, {}}, {a - n, color, {}}},
                {0, 1, 2, 0, 2, 3});
}

void Painter::DrawPolyline(const std::vector<glm::vec2>& input, float width, const Color& color, bool closed) {
  // Repeated points have no direction; drop them so every segment has one.
  std::vector<glm::vec2> points;
  points.reserve(input.size());
  for (const glm::vec2& p : input)
    if (points.empty() || p != points.back()) points.push_back(p);
  // A closed path may repeat its first point at the end; the closing segment is added anyway, and
  // the repeat would give it zero length.
  if (closed && points.size() > 2 && points.front() == points.back()) points.pop_back();
  if (points.size() < 2) return;
  // One mesh of segment quads. A gentle bend joins the quads edge to edge on the mitre
  // line, so a smooth path is covered once; a sharp bend gets square ends and a round
  // join on its outer side (the inner side is covered where the quads overlap). Open
  // ends are square.
  const float half = width / 2;
  const std::size_t n = points.size();
  // Segment i runs from point i to the next, and a closed path has one more, from the last point
  // back to the first.
  const std::size_t segments = closed ? n : n - 1;
  std::vector<glm::vec2> dirs(segments), normals(segments);
  std::vector<float> lengths(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    const glm::vec2 d = points[(i + 1) % n] - points[i];
    lengths[i] = std::sqrt(d.x * d.x + d.y * d.y);
    dirs[i] = d / lengths[i];
    normals[i] = glm::vec2(-dirs[i].y, dirs[i].x);
  }
  // The joint at point i, between segment i - 1 and segment i.
  struct Joint {
    bool present = false;  // an interior point (or any point of a closed line)
    float turn = 0;        // signed angle from the incoming to the outgoing direction
    bool mitre = false;
    glm::vec2 offset{0, 0};  // the mitre line's half-width vector, for a mitred joint
  };
  std::vector<Joint> joints(n);
  // An open path has joints at points 1 to n - 2; its two ends keep `present` false and so get
  // neither mitre nor round join.
  for (std::size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
    // Adding `segments` before subtracting 1 keeps the unsigned index from wrapping below zero at
    // point 0 of a closed path, whose incoming segment is the last one.
    const std::size_t in = (i + segments - 1) % segments, out = i % segments;
    Joint& j = joints[i];
    j.present = true;
    const glm::vec2 d0 = dirs[in], d1 = dirs[out];
    // Cross and dot product of the two directions give an angle from -180 to 180 degrees, positive
    // for a turn to the left with y up.
    j.turn = std::atan2(d0.x * d1.y - d0.y * d1.x, d0.x * d1.x + d0.y * d1.y);
    // How far the mitre cuts back along the inner side. Both ends of a segment may be mitred, so
    // twice this must fit in the shorter neighbour or the quad's corners could cross over. With
    // half = 5 and a 30 degree bend it is 5 * tan(15°) = 1.34, so both segments must be at least
    // 2.68 long.
    const float inner = half * std::tan(std::fabs(j.turn) / 2);
    if (std::fabs(j.turn) <= MITRE_LIMIT && 2 * inner <= std::min(lengths[in], lengths[out])) {
      const glm::vec2 m = normals[in] + normals[out];
      const glm::vec2 unit = m / std::sqrt(m.x * m.x + m.y * m.y);
      j.mitre = true;
      // The mitre line halves the bend and must be longer than `half` to reach both edges: the dot
      // product is the cosine of half the turn, so 5 at a 30 degree bend becomes 5 / 0.966 = 5.18.
      j.offset = unit * (half / (unit.x * normals[in].x + unit.y * normals[in].y));
    }
  }
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (std::size_t i = 0; i < segments; ++i) {
    const std::size_t bi = (i + 1) % n;
    const glm::vec2 a = points[i], b = points[bi];
    const glm::vec2 side = normals[i] * half;
    // The two quads at a mitred joint use the same offset and so share that edge exactly, without
    // gap or overlap.
    const glm::vec2 sa = joints[i].mitre ? joints[i].offset : side;
    const glm::vec2 sb = joints[bi].mitre ? joints[bi].offset : side;
    const int k = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{a + sa, color, {}}, {b + sb, color, {}}, {b - sb, color, {}}, {a - sa, color, {}}});
    indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
  const int circleSegments = std::max(8, SegmentsFor(half));
  for (std::size_t i = 0; i < n; ++i) {
    const Joint& j = joints[i];
    // Mitred joints are already closed, and at an almost straight one the square quad ends meet as
    // they are.
    if (!j.present || j.mitre || std::fabs(j.turn) < 1e-4f) continue;
    const glm::vec2 incoming = normals[(i + segments - 1) % segments];
    // The normals point left of the direction of travel, so a left turn opens its gap on the
    // right, hence the minus. Rotating this vector by the turn brings it to the outgoing segment's
    // outer edge, and the wedge fills just the gap.
    const glm::vec2 outer = (j.turn > 0 ? -half : half) * incoming;
    // The wedge is cut as finely as a full circle of this width: with 12 segments of 30 degrees, a
    // turn of 100 degrees takes 4 steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(j.turn) / (TAU / circleSegments))));
    const int centre = static_cast<int>(vertices.size());
    vertices.push_back({points[i], color, {}});
    for (int s = 0; s <= steps; ++s) {
      const float angle = j.turn * static_cast<float>(s) / static_cast<float>(steps);
      const float c = std::cos(angle), sn = std::sin(angle);
      vertices.push_back({points[i] + glm::vec2(outer.x * c - outer.y * sn, outer.x * sn + outer.y * c), color, {}});
      if (s > 0) indices.insert(indices.end(), {centre, centre + s, centre + s + 1});
    }
  }
  DrawTriangles(nullptr, std::move(vertices), indices);
}

void Painter::DrawText(const std::string& text, const glm::vec2& position, float height, const TextStyle& style,
                       const glm::vec2& anchor) {
  if (!text_ || text.empty() || height <= 0) return;
  ImagePtr image = text_->Render(text, style);
  if (!image || image->Empty()) return;
  // The picture's height includes outline and shadow; scale so the font's size maps to
  // `height` local units.
  const float unitsPerPixel = height / style.size;
  const glm::vec2 size(image->Width() * unitsPerPixel, image->Height() * unitsPerPixel);
  // The anchor counts down from the top of the text while local y runs up, hence 1 - anchor.y:
  // anchor (0, 0) puts the lower edge at position.y - size.y and so the top left corner at
  // `position`.
  const Rect dest{position.x - anchor.x * size.x, position.y - (1 - anchor.y) * size.y, size.x, size.y};
  DrawImage(image, dest);
}

// Measures at the style's own size and scales linearly, as DrawText does: 96 at size 32 becomes
// 1.5 units at height 0.5.
float Painter::MeasureText(const std::string& text, float height, const TextStyle& style) {
  if (!text_ || text.empty() || style.size <= 0) return 0;
  return text_->Measure(text, style).x * height / style.size;
}

}  // namespace engine
