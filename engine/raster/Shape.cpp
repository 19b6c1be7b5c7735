/*
 * Builds signed distance functions and the bounding box that goes with each one. The factories
 * capture their parameters by value in a lambda, and the combining methods wrap copies of the
 * operand shapes in a further lambda, so a result stays valid after its inputs are gone. A
 * distance query on a combined shape therefore runs down through the functions it was built from.
 * Empty operands are dealt with before any wrapping, which keeps their placeholder bounds out of
 * the result.
 */
#include "engine/raster/Shape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/raster/ArtMath.h"

namespace engine {
namespace {

Rect BoundsOf(const std::vector<glm::vec2>& points, float margin) {
  // Without this, `front()` would be called on an empty vector.
  if (points.empty()) return {};
  glm::vec2 lo = points.front(), hi = points.front();
  for (const auto& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x - margin, lo.y - margin, hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin};
}

// Treats both rectangles as real areas, so the caller must rule out empty shapes first.
Rect UnionRect(const Rect& a, const Rect& b) {
  const glm::vec2 lo = glm::min(a.Min(), b.Min()), hi = glm::max(a.Max(), b.Max());
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect IntersectRect(const Rect& a, const Rect& b) {
  const glm::vec2 lo = glm::max(a.Min(), b.Min()), hi = glm::min(a.Max(), b.Max());
  // Rectangles that don't meet would give a negative size; it is clamped to zero.
  return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // `h` is the position of the nearest point along the segment, 0 at `a` and 1 at `b`. A
  // zero-length segment uses 0, which avoids dividing by zero and gives the distance to `a`.
  const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}

// `local` is relative to the box centre and unrotated. The box is shrunk by `corner`, measured,
// then grown back, which rounds it. With half (10, 5), corner 2 and local (13, 0), q is (5, -3),
// so the result is 5 + 0 - 2 = 3. The `min` term supplies the negative depth inside, where the
// first length is zero.
float BoxDistance(glm::vec2 local, glm::vec2 half, float corner) {
  const glm::vec2 q = glm::abs(local) - half + glm::vec2(corner);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

}  // namespace

std::vector<glm::vec2> StarPoints(glm::vec2 center, float outer, float inner, int points, float rotation) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, so the angle advances by half a tip's share: 36 degrees when
    // `points` is 5. Subtracting PI / 2 puts the first tip up, since y points down.
    const float a = rotation - PI / 2 + PI * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back(center + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

Shape Shape::Disc(glm::vec2 center, float radius) {
  return {[=](glm::vec2 p) { return glm::length(p - center) - radius; },
          Rect::FromCenter(center, glm::vec2(2 * radius))};
}

Shape Shape::Ellipse(glm::vec2 center, glm::vec2 radii) {
  // Distance of the stretched circle, scaled back by the gradient: close enough for
  // anti-aliasing, exact on the axes.
  return {[=](glm::vec2 p) {
            const glm::vec2 q = (p - center) / radii;
            const float k0 = glm::length(q);
            const float k1 = glm::length(q / radii);
            // `k1` is zero only at the centre, where the quotient is undefined; the shorter radius
            // is the true depth there. With radii (10, 5) and a point 12 to the right, k0 is 1.2
            // and k1 is 0.12, giving 1.2 * 0.2 / 0.12 = 2.
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
          },
          Rect::FromCenter(center, 2.0f * radii)};
}

Shape Shape::Ring(glm::vec2 center, float radius, float width) {
  return {[=](glm::vec2 p) { return std::fabs(glm::length(p - center) - radius) - width / 2; },
          Rect::FromCenter(center, glm::vec2(2 * radius + width))};
}

Shape Shape::Box(const Rect& rect, float cornerRadius) {
  const glm::vec2 c = rect.Center(), half = rect.Size() / 2.0f;
  // A corner can't exceed half the shorter side: a 20 x 10 box asked for 8 gets 5.
  const float corner = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  return {[=](glm::vec2 p) { return BoxDistance(p - c, half, corner); }, rect};
}

Shape Shape::RotatedBox(glm::vec2 center, glm::vec2 size, float angle, float cornerRadius) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  const glm::vec2 half = size / 2.0f;
  const float corner = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  // Half the diagonal reaches the corners at any angle, so the bounds needn't depend on `angle`. A
  // 6 x 8 box has a reach of 5.
  const float reach = glm::length(half);
  return {[=](glm::vec2 p) {
            const glm::vec2 d = p - center;
            // Turns the point back by `angle` instead of turning the box, so the upright box
            // formula applies.
            return BoxDistance({d.x * cs + d.y * sn, -d.x * sn + d.y * cs}, half, corner);
          },
          Rect::FromCenter(center, glm::vec2(2 * reach))};
}

Shape Shape::Line(glm::vec2 a, glm::vec2 b, float width) {
  return {[=](glm::vec2 p) { return SegmentDistance(p, a, b) - width / 2; }, BoundsOf({a, b}, width / 2)};
}

Shape Shape::Polyline(std::vector<glm::vec2> points, float width) {
  // Taken before `points` is moved into the lambda, which would leave nothing reliable to measure.
  const Rect bounds = BoundsOf(points, width / 2);
  return {[pts = std::move(points), width](glm::vec2 p) {
            // A single point has no segment for the loop below, so it is drawn as a round dot.
            if (pts.size() == 1) return glm::length(p - pts[0]) - width / 2;
            float best = 1e9f;
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) best = std::min(best, SegmentDistance(p, pts[i], pts[i + 1]));
            return best - width / 2;
          },
          bounds};
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
  const Rect bounds = BoundsOf(points, 0);
  return {[v = std::move(points)](glm::vec2 p) {
            const std::size_t n = v.size();
            if (n < 3) return 1e9f;
            // `d` stays a squared distance through the loop, so one square root at the end is
            // enough.
            float d = glm::dot(p - v[0], p - v[0]);
            bool inside = false;
            // `j` trails `i` by one and starts at the last vertex, so the closing edge is
            // included.
            for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
              const glm::vec2 e = v[j] - v[i], w = p - v[i];
              const float len2 = glm::dot(e, e);
              const glm::vec2 b = w - e * (len2 > 0 ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
              d = std::min(d, glm::dot(b, b));
              // Counts edges crossed by a ray going right from `p`. The strict comparison on both
              // ends counts a shared vertex once and skips horizontal edges, so the division never
              // sees equal y values.
              if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                inside = !inside;
            }
            return (inside ? -1.0f : 1.0f) * std::sqrt(d);
          },
          bounds};
}

Shape Shape::Star(glm::vec2 center, float outer, float inner, int points, float rotation) {
  return Polygon(StarPoints(center, outer, inner, points, rotation));
}

Shape Shape::Regular(glm::vec2 center, float radius, int sides, float rotation) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < sides; ++i) {
    const float a = rotation - PI / 2 + 2 * PI * static_cast<float>(i) / static_cast<float>(sides);
    v.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(v));
}

Shape Shape::Arc(glm::vec2 center, float radius, float width, float from, float to) {
  // The ring cut to the wedge between the two angles; the ends are flat.
  const float mid = (from + to) / 2, halfSpan = std::fabs(to - from) / 2;
  const glm::vec2 axis(std::cos(mid), std::sin(mid));
  return {[=](glm::vec2 p) {
            const glm::vec2 d = p - center;
            const float ring = std::fabs(glm::length(d) - radius) - width / 2;
            const float along = glm::dot(d, axis), across = axis.x * d.y - axis.y * d.x;
            const float angle = std::fabs(std::atan2(across, along));
            // The angle beyond the wedge times the radius gives an arc length in pixels,
            // comparable with `ring`. From 0 to PI / 2 at radius 50, a point 0.1 radians past the
            // end gets 5.
            const float wedge = (angle - halfSpan) * std::max(radius, 1.0f);
            return std::max(ring, wedge);
          },
          Rect::FromCenter(center, glm::vec2(2 * radius + width))};
}

Shape Shape::Union(const Shape& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {[a = *this, b = other](glm::vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
          UnionRect(bounds_, other.bounds_)};
}

Shape Shape::Intersect(const Shape& other) const {
  if (IsEmpty() || other.IsEmpty()) return {};
  return {[a = *this, b = other](glm::vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
          IntersectRect(bounds_, other.bounds_)};
}

Shape Shape::Subtract(const Shape& other) const {
  if (IsEmpty() || other.IsEmpty()) return *this;
  // Negating `b` swaps its inside and outside. Removing area can't enlarge the shape, so the
  // bounds stay.
  return {[a = *this, b = other](glm::vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, bounds_};
}

Shape Shape::Grow(float amount) const {
  if (IsEmpty()) return {};
  // Only growth widens the box; after shrinking, the old box still holds the shape.
  const float m = std::max(0.0f, amount);
  return {[a = *this, amount](glm::vec2 p) { return a.Distance(p) - amount; },
          {bounds_.x - m, bounds_.y - m, bounds_.width + 2 * m, bounds_.height + 2 * m}};
}

Shape Shape::Translated(glm::vec2 offset) const {
  if (IsEmpty()) return {};
  // Moving the shape by `offset` equals sampling the original at the point moved back.
  return {[a = *this, offset](glm::vec2 p) { return a.Distance(p - offset); },
          {bounds_.x + offset.x, bounds_.y + offset.y, bounds_.width, bounds_.height}};
}

}  // namespace engine
