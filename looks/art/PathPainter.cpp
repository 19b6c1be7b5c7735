#include "looks/art/PathPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/raster/ArtMath.h"

namespace engine {
namespace {

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The nearest distance to any path and the path length at that nearest point, per pixel.
struct DistanceField {
  int width, height;
  std::vector<float> distance, along;

  // Where the along-the-path length jumps (the inner side of a tight bend, where two
  // stretches of the path are equally near) or a bend was filled: no sleepers there.
  std::vector<float> seam;

  DistanceField(int w, int h)
      : width(w), height(h), distance(static_cast<std::size_t>(w) * h, 1e9f),
        along(static_cast<std::size_t>(w) * h, 0), seam(static_cast<std::size_t>(w) * h, 0) {}

  void Stamp(glm::vec2 a, glm::vec2 b, float startLength, float reach) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab), len = std::sqrt(len2);
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) + 1);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec2 off = p - (a + ab * t);
        const float d2 = glm::dot(off, off);
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        if (d2 < distance[i] * distance[i]) {
          distance[i] = std::sqrt(d2);
          along[i] = startLength + t * len;
        }
      }
  }

  // Bilinear lookups at a point in field pixels. The distance varies smoothly away from
  // the centre line, so a field of a quarter of the picture's resolution is exact enough.
  float Sample(const std::vector<float>& values, glm::vec2 p) const {
    const float fx = std::clamp(p.x - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float fy = std::clamp(p.y - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; };
    return (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) + (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
  }
};

constexpr float FIELD_SCALE = 0.25f;  // field pixels per picture pixel
// The radius that tight bends are filled round, as a share of the groove's half width:
// gaps between two runs of the path narrower than twice this become one shared wall.
constexpr float ROUNDNESS = 0.3f;

float Circumradius(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float cross = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  if (cross < 1e-6f) return std::numeric_limits<float>::infinity();
  return glm::length(b - a) * glm::length(c - b) * glm::length(c - a) / (2 * cross);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Where a path bends tighter than the groove is wide, the groove's inner wall would fold
// into a spike. Such a bend is filled as a ball `roundness` wide rolled round the inside
// would leave it (a morphological closing of that stretch's groove): a cell is in the
// groove when no disc of that radius outside the groove covers it. What is filled becomes
// wall (no nearer the path than `wall`), so the bed keeps its shape. Only the stretch
// round the bend takes part, so two runs of the path far apart along it are not joined.
void FillTightBends(DistanceField& field, const std::vector<glm::vec2>& points, float half, float wall, float roundness) {
  const float reach = half + roundness;
  std::vector<float> length(points.size(), 0);
  for (std::size_t i = 1; i < points.size(); ++i) length[i] = length[i - 1] + glm::length(points[i] - points[i - 1]);
  // Stretches of arc length round every tight bend, merged where they overlap.
  std::vector<std::pair<float, float>> stretches;
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (Circumradius(points[i - 1], points[i], points[i + 1]) >= reach) continue;
    const float from = length[i] - 2 * reach, to = length[i] + 2 * reach;
    if (!stretches.empty() && from <= stretches.back().second)
      stretches.back().second = to;
    else
      stretches.emplace_back(from, to);
  }
  // A stretch goes on along both runs of a hairpin for as long as they stay close enough
  // for the filling to join them, so a shared wall does not stop short.
  auto pointAt = [&](float s) {
    const auto it = std::lower_bound(length.begin(), length.end(), s);
    return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(it - length.begin(), 0, static_cast<std::ptrdiff_t>(points.size()) - 1))];
  };
  auto joined = [&](float s, float from, float to) {
    const glm::vec2 end = pointAt(s);
    for (std::size_t i = 0; i < points.size(); ++i)
      if (length[i] >= from && length[i] <= to && std::abs(length[i] - s) > 3 * reach && glm::length(points[i] - end) < 2 * reach)
        return true;
    return false;
  };
  for (auto& [from, to] : stretches)
    for (bool grew = true; grew;) {
      grew = false;
      // Each end may reach past the other's runs by a little, so the two grow together.
      if (from > 0 && joined(from, from, to + 2 * reach)) {
        from -= reach;
        grew = true;
      }
      if (to < length.back() && joined(to, from - 2 * reach, to)) {
        to += reach;
        grew = true;
      }
    }
  for (const auto& [from, to] : stretches) {
    std::vector<std::pair<glm::vec2, glm::vec2>> segments;
    glm::vec2 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      if (length[i + 1] < from || length[i] > to) continue;
      segments.emplace_back(points[i], points[i + 1]);
      low = glm::min(low, glm::min(points[i], points[i + 1]));
      high = glm::max(high, glm::max(points[i], points[i + 1]));
    }
    auto nearest = [&segments](glm::vec2 p) {
      float d = 1e9f;
      for (const auto& [a, b] : segments) d = std::min(d, SegmentDistance(p, a, b));
      return d;
    };
    // The outline of the stretch's groove widened by `roundness`, one sample per field pixel:
    // both sides of every segment, and round caps at the stretch's ends and wherever the
    // path turns enough to open a gap between two segments' sides.
    std::vector<glm::vec2> outline;
    const int around = std::max(8, static_cast<int>(std::ceil(2 * PI * reach)));
    auto cap = [&](glm::vec2 at) {
      for (int k = 0; k < around; ++k) outline.push_back(at + Polar(2 * PI * static_cast<float>(k) / around, reach));
    };
    for (std::size_t j = 0; j < segments.size(); ++j) {
      const auto& [a, b] = segments[j];
      const glm::vec2 ab = b - a;
      const float len = glm::length(ab);
      if (len > 0) {
        const glm::vec2 across = glm::vec2(-ab.y, ab.x) / len * reach;
        const int steps = std::max(1, static_cast<int>(std::ceil(len)));
        for (int k = 0; k <= steps; ++k)
          for (const glm::vec2 side : {across, -across}) outline.push_back(a + ab * (static_cast<float>(k) / steps) + side);
      }
      const bool last = j + 1 == segments.size();
      if (j == 0) cap(a);
      if (last) {
        cap(b);
      } else {
        const glm::vec2 next = segments[j + 1].second - b;
        if (len > 0 && glm::length(next) > 0 && glm::dot(ab / len, glm::normalize(next)) < std::cos(1.5f / reach)) cap(b);
      }
    }
    std::erase_if(outline, [&](glm::vec2 p) { return nearest(p) < reach - 0.01f; });
    if (outline.empty()) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x - reach))), x1 = std::min(field.width, static_cast<int>(std::ceil(high.x + reach)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y - reach))), y1 = std::min(field.height, static_cast<int>(std::ceil(high.y + reach)) + 1);
    // The outline in buckets, so each cell looks only at the samples near it.
    constexpr float BUCKET = 4;
    const glm::vec2 origin(static_cast<float>(x0) - reach - 1, static_cast<float>(y0) - reach - 1);
    const int columns = static_cast<int>(std::ceil((static_cast<float>(x1 - x0) + 2 * reach + 2) / BUCKET)) + 1;
    const int rows = static_cast<int>(std::ceil((static_cast<float>(y1 - y0) + 2 * reach + 2) / BUCKET)) + 1;
    std::vector<std::vector<glm::vec2>> buckets(static_cast<std::size_t>(columns) * rows);
    auto bucketOf = [&](glm::vec2 p) {
      const glm::ivec2 b = glm::clamp(glm::ivec2(glm::floor((p - origin) / BUCKET)), glm::ivec2(0), glm::ivec2(columns - 1, rows - 1));
      return b;
    };
    for (const glm::vec2& o : outline) {
      const glm::ivec2 b = bucketOf(o);
      buckets[static_cast<std::size_t>(b.y) * columns + b.x].push_back(o);
    }
    const int span = static_cast<int>(std::ceil(reach / BUCKET)) + 1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const std::size_t i = static_cast<std::size_t>(y) * field.width + x;
        // The filling only turns ground or shadow into wall: bed stays bed, and what lies
        // beyond `reach` of every path is never inside the closing.
        if (field.distance[i] <= wall || field.distance[i] >= reach || nearest(p) >= reach) continue;
        // Every cell inside lies within `reach` of the outline.
        float edge = 1e9f;
        const glm::ivec2 home = bucketOf(p);
        for (int by = std::max(0, home.y - span); by <= std::min(rows - 1, home.y + span); ++by)
          for (int bx = std::max(0, home.x - span); bx <= std::min(columns - 1, home.x + span); ++bx)
            for (const glm::vec2& o : buckets[static_cast<std::size_t>(by) * columns + bx]) edge = std::min(edge, glm::dot(p - o, p - o));
        // The filling is wall, never bed: the bed keeps the shape the balls roll in.
        const float closed = std::max(reach - std::sqrt(edge), wall);
        if (closed < field.distance[i] - 0.05f) {
          field.distance[i] = closed;
          field.seam[i] = 1;
        }
      }
  }
}

// Marks the cells where the along-the-path length jumps between neighbours, and those next
// to them.
void MarkSeams(DistanceField& field, float within) {
  constexpr float JUMP = 4;  // field pixels of length between neighbouring cells
  std::vector<float> marked = field.seam;
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * field.width + x;
      if (field.distance[i] > within) continue;
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= field.width || ny >= field.height) continue;
        const std::size_t j = static_cast<std::size_t>(ny) * field.width + nx;
        if (field.distance[j] <= within && std::abs(field.along[i] - field.along[j]) > JUMP) marked[i] = marked[j] = 1;
      }
    }
  field.seam = marked;
  for (int y = 0; y < field.height; ++y)
    for (int x = 0; x < field.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * field.width + x;
      if (marked[i] == 0) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < field.width && ny < field.height) field.seam[static_cast<std::size_t>(ny) * field.width + nx] = 1;
        }
    }
}

}  // namespace

PathStyle PathStyle::ForTheme(std::string_view theme) {
  PathStyle s;
  if (theme == "desert") {
    s.bed = Color::Rgb(0x5A3A22);
    s.bedMiddle = Color::Rgb(0x8A6040);
    s.lipLight = Color::Rgb(0xFFF0D0);
    s.lipDark = Color::Rgb(0xB88A58);
  } else if (theme == "ocean") {
    s.bed = Color::Rgb(0x0E2A40);
    s.bedMiddle = Color::Rgb(0x24506A);
    s.lipLight = Color::Rgb(0xF0F6E8);
    s.lipDark = Color::Rgb(0x9AB0B0);
    s.sleeper = Color::Rgb(0x081A2A).WithAlpha(0.5f);
  } else if (theme == "night") {
    s.bed = Color::Rgb(0x120E2A);
    s.bedMiddle = Color::Rgb(0x2E2858);
    s.lipLight = Color::Rgb(0xC8D0FF);
    s.lipDark = Color::Rgb(0x6A6AB0);
    s.sleeper = Color::Rgb(0x9A9AFF).WithAlpha(0.18f);
  } else if (theme == "candy") {
    s.bed = Color::Rgb(0x5A2448);
    s.bedMiddle = Color::Rgb(0x8A4070);
    s.lipLight = Color::Rgb(0xFFFFFF);
    s.lipDark = Color::Rgb(0xE8A8C8);
    s.sleeper = Color::Rgb(0xFFFFFF).WithAlpha(0.2f);
  }
  return s;
}

Raster PathPainter::Paint(const std::vector<std::vector<glm::vec2>>& paths, const Rect& area, float pixelsPerUnit,
                          const PathStyle& style) {
  const int width = std::max(1, static_cast<int>(std::lround(area.width * pixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(area.height * pixelsPerUnit)));
  Raster canvas(width, height);
  const float half = style.width / 2 * pixelsPerUnit;
  const float lip = style.lip * pixelsPerUnit;
  const float shadow = style.shadow * pixelsPerUnit;
  const float spacing = std::max(style.sleeperSpacing * pixelsPerUnit, 4.0f);
  const glm::vec2 shadowOffset(0, shadow * 0.6f);
  auto toPixels = [&](glm::vec2 w) {
    return glm::vec2((w.x - area.x) * pixelsPerUnit, (area.y + area.height - w.y) * pixelsPerUnit);
  };

  DistanceField field(static_cast<int>(std::ceil(static_cast<float>(width) * FIELD_SCALE)),
                      static_cast<int>(std::ceil(static_cast<float>(height) * FIELD_SCALE)));
  const float reach = half + shadow + shadowOffset.y + 4;
  std::vector<glm::vec2> mouths;
  for (const auto& path : paths) {
    if (path.size() < 2) continue;
    float length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const glm::vec2 a = toPixels(path[i]), b = toPixels(path[i + 1]);
      field.Stamp(a * FIELD_SCALE, b * FIELD_SCALE, length * FIELD_SCALE, reach * FIELD_SCALE);
      length += glm::length(b - a);
    }
    mouths.push_back(toPixels(path.front()));
  }
  for (const auto& path : paths) {
    if (path.size() < 3) continue;
    std::vector<glm::vec2> points;
    for (const glm::vec2& w : path) points.push_back(toPixels(w) * FIELD_SCALE);
    FillTightBends(field, points, half * FIELD_SCALE, (half - lip + 1) * FIELD_SCALE, half * ROUNDNESS * FIELD_SCALE);
  }
  MarkSeams(field, half * FIELD_SCALE);

  const float far = reach * FIELD_SCALE;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const glm::vec2 p = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * FIELD_SCALE;
      // Pixels whose nearest field cell is far from every path are left clear.
      const float nearest = field.distance[static_cast<std::size_t>(std::min(static_cast<int>(p.y), field.height - 1)) * field.width +
                                           std::min(static_cast<int>(p.x), field.width - 1)];
      if (nearest > far) continue;
      const float d = field.Sample(field.distance, p) / FIELD_SCALE;
      const float bedEdge = half - lip;
      Color out;
      if (d < bedEdge - 0.5f) {
        // The bed, darker towards its walls, crossed by sleepers.
        const float u = d / std::max(bedEdge, 1.0f);
        out = Color::Lerp(style.bedMiddle, style.bed, u * u);
        float phase = field.Sample(field.along, p) / FIELD_SCALE / spacing;
        phase -= std::floor(phase);
        const float seam = field.Sample(field.seam, p);
        if (phase < 0.24f && d < bedEdge * 0.9f && seam < 1) {
          const float sleeper = (1 - Smooth(0.16f, 0.24f, phase)) * Smooth(0.0f, 0.04f, phase) *
                                (1 - Smooth(bedEdge * 0.75f, bedEdge * 0.9f, d)) * (1 - seam);
          out = Color::Lerp(out, style.sleeper.WithAlpha(1), sleeper * style.sleeper.a);
        }
      } else {
        // The shadow cast down-screen, under the lip.
        const float ds = field.Sample(field.distance, p - shadowOffset * FIELD_SCALE) / FIELD_SCALE;
        out = Color::Black().WithAlpha(0.4f * (1 - Smooth(half - 2, half + shadow, ds)));
        const float inside = 1 - Smooth(half - 0.5f, half + 0.5f, d);
        if (inside > 0) {
          // The lip: lit on its outer slope, darker where it falls into the bed.
          const float u = std::clamp((d - bedEdge) / std::max(lip, 1.0f), 0.0f, 1.0f);
          const Color groove = Color::Lerp(style.lipDark, style.lipLight, std::sqrt(u));
          const float a = inside + out.a * (1 - inside);
          const float under = out.a * (1 - inside);
          out = {(groove.r * inside + out.r * under) / a, (groove.g * inside + out.g * under) / a,
                 (groove.b * inside + out.b * under) / a, a};
        }
        if (out.a <= 0) continue;
      }
      canvas.Put(x, y, out);
    }

  // Where each chain comes in: a dark tunnel mouth with a stone ring.
  for (const glm::vec2& m : mouths) {
    canvas.Fill(Shape::Disc(m, half * 1.25f), Color::Rgb(0x1A1410), BlendOp::Over, 0.9f);
    canvas.Fill(Shape::Ring(m, half * 1.25f, lip * 1.4f), Paint::Linear(m - glm::vec2(half), m + glm::vec2(half),
                                                                        Gradient(style.lipLight, style.lipDark)));
  }
  return canvas;
}

}  // namespace engine
