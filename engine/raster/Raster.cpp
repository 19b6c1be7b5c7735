/*
 * Paints on a canvas of floating-point pixels whose colours are stored multiplied by their alpha.
 * Put, Fill, FillAll, Draw and DrawTransformed end in BlendPixel, which holds the blend rules.
 * Fill turns a shape's signed distance, negative inside, into edge coverage. Blurring and
 * resampling average the stored values directly, so clear pixels lend no colour, while At, Mean
 * and ToImage divide the alpha out again for callers.
 */
#include "engine/raster/Raster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Coverage thins the alpha, and the colour follows: pure red with alpha 0.5 at coverage 0.5 is
// stored as (0.25, 0, 0, 0.25).
glm::vec4 Premultiply(const Color& c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  return {c.r * a, c.g * a, c.b * a, a};
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// Negative sizes become 0. The pixel count reads width_ and height_, so the class must declare
// both before pixels_.
Raster::Raster(int width, int height, const Color& fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, Premultiply(fill, 1)) {}

Color Raster::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const glm::vec4& p = pixels_[Index(x, y)];
  if (p.a <= 0) return Color::Clear();
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Raster::Clear(const Color& color) { std::fill(pixels_.begin(), pixels_.end(), Premultiply(color, 1)); }

void Raster::Put(int x, int y, const Color& color, BlendOp op) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  BlendPixel(pixels_[Index(x, y)], Premultiply(color, 1), op);
}

void Raster::BlendPixel(glm::vec4& dst, const glm::vec4& src, BlendOp op) const {
  switch (op) {
    case BlendOp::Over:
      // Half-covering white (0.5 in all four channels) over opaque black gives 0.5 grey, still
      // opaque.
      dst = src + dst * (1 - src.a);
      break;
    case BlendOp::Add: {
      const glm::vec3 rgb = glm::min(glm::vec3(dst) + glm::vec3(src), glm::vec3(1));
      // Light on a clear pixel makes it as opaque as it is bright.
      const float a = std::max(dst.a + src.a * (1 - dst.a), std::max(rgb.r, std::max(rgb.g, rgb.b)));
      // Alpha is never below the brightest channel here, so dividing it out later cannot push a
      // colour above 1.
      dst = glm::vec4(rgb, std::min(a, 1.0f));
      break;
    }
    case BlendOp::Atop:
      // The alpha stays as it was and the source is scaled by it, so paint lands only where
      // something is already painted.
      dst = glm::vec4(glm::vec3(src) * dst.a + glm::vec3(dst) * (1 - src.a), dst.a);
      break;
    case BlendOp::Erase:
      dst *= 1 - src.a;
      break;
    case BlendOp::Inside:
      // Only the source's alpha counts: the canvas is kept where the shape covers it and fades to
      // clear elsewhere.
      dst *= src.a;
      break;
  }
}

void Raster::Fill(const Shape& shape, const Paint& paint, BlendOp op, float opacity, float softness) {
  // An empty shape leaves the canvas as it is, even for Inside.
  if (shape.IsEmpty() || width_ == 0 || height_ == 0) return;
  const float soft = std::max(softness, 0.01f);
  const Rect b = shape.Bounds();
  // Inside changes the pixels outside the shape, so it has to visit the whole canvas and not just
  // the shape's bounds.
  const bool everywhere = op == BlendOp::Inside;
  const int x0 = everywhere ? 0 : std::max(0, static_cast<int>(std::floor(b.x - soft)));
  const int y0 = everywhere ? 0 : std::max(0, static_cast<int>(std::floor(b.y - soft)));
  const int x1 = everywhere ? width_ : std::min(width_, static_cast<int>(std::ceil(b.x + b.width + soft)) + 1);
  const int y1 = everywhere ? height_ : std::min(height_, static_cast<int>(std::ceil(b.y + b.height + soft)) + 1);
  const bool solid = paint.IsSolid();
  const Color solidColor = paint.At({0, 0});
  // Tiles first: distances change no faster than the distance to the tile's centre, so a
  // tile far from the edge is wholly inside or outside and needs no per-pixel distance.
  // The margin is generous because some shapes' distances are estimates.
  constexpr int TILE = 8;
  // Half a tile's diagonal is 8 * 0.7072 = 5.66; with the margin, reach is about 9.5. At softness
  // 1, a tile whose centre is 10 pixels or more from the edge skips the per-pixel distances.
  const float reach = TILE * 0.7072f * 1.5f + 1;
  for (int ty = y0; ty < y1; ty += TILE)
    for (int tx = x0; tx < x1; tx += TILE) {
      const int ex = std::min(tx + TILE, x1), ey = std::min(ty + TILE, y1);
      const glm::vec2 centre((static_cast<float>(tx + ex)) / 2, (static_cast<float>(ty + ey)) / 2);
      const float dc = shape.Distance(centre);
      const bool outside = dc - reach >= 0.5f * soft;
      const bool inside = dc + reach <= -0.5f * soft;
      if (outside && op != BlendOp::Inside) continue;
      for (int y = ty; y < ey; ++y)
        for (int x = tx; x < ex; ++x) {
          const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          float coverage;
          // The edge is a ramp `soft` pixels wide, centred on the outline: at softness 1, distance
          // -0.5 gives full coverage, 0 gives half and 0.5 gives none.
          if (outside) coverage = 0;
          else if (inside) coverage = opacity;
          else coverage = std::clamp(0.5f - shape.Distance(p) / soft, 0.0f, 1.0f) * opacity;
          // Inside must go on at zero coverage, because blending that is what clears the pixel.
          if (coverage <= 0 && op != BlendOp::Inside) continue;
          const glm::vec4 src = Premultiply(solid || coverage <= 0 ? solidColor : paint.At(p), coverage);
          BlendPixel(pixels_[Index(x, y)], src, op);
        }
    }
}

void Raster::FillAll(const Paint& paint, BlendOp op, float opacity) {
  const bool solid = paint.IsSolid();
  const Color solidColor = paint.At({0, 0});
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Sampled at pixel centres as in Fill, so the same gradient lines up between the two.
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      BlendPixel(pixels_[Index(x, y)], Premultiply(solid ? solidColor : paint.At(p), opacity), op);
    }
}

void Raster::Draw(const Raster& source, glm::vec2 offset, BlendOp op, float opacity) {
  const int ox = static_cast<int>(std::lround(offset.x)), oy = static_cast<int>(std::lround(offset.y));
  // Clips to both canvases: with ox = -3, canvas column 0 reads source column 3.
  const int x0 = std::max(0, ox), y0 = std::max(0, oy);
  const int x1 = std::min(width_, ox + source.width_), y1 = std::min(height_, oy + source.height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      BlendPixel(pixels_[Index(x, y)], source.pixels_[source.Index(x - ox, y - oy)] * opacity, op);
}

void Raster::DrawTransformed(const Raster& source, glm::vec2 center, float scale, float angle, BlendOp op,
                             float opacity) {
  if (source.width_ == 0 || scale <= 0) return;
  const float cs = std::cos(angle), sn = std::sin(angle);
  const glm::vec2 half = source.Size() / 2.0f;
  // Half the source's diagonal covers it at any angle; the 2 extra pixels leave room for the
  // blended border.
  const float reach = glm::length(half) * scale + 2;
  const int x0 = std::max(0, static_cast<int>(center.x - reach)), x1 = std::min(width_, static_cast<int>(center.x + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(center.y - reach)), y1 = std::min(height_, static_cast<int>(center.y + reach) + 1);
  // Reads beyond the source count as clear, which softens the edges of a turned picture.
  auto sample = [&](int sx, int sy) {
    if (sx < 0 || sy < 0 || sx >= source.width_ || sy >= source.height_) return glm::vec4(0);
    return source.pixels_[source.Index(sx, sy)];
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 d = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - center;
      // Inverse rotation and scale take the canvas pixel back into the source.
      const glm::vec2 s = glm::vec2(d.x * cs + d.y * sn, -d.x * sn + d.y * cs) / scale + half - glm::vec2(0.5f);
      const float fx = std::floor(s.x), fy = std::floor(s.y);
      const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
      // Index -1 is let through because its neighbour, column or row 0, still adds to the blend.
      if (ix < -1 || iy < -1 || ix >= source.width_ || iy >= source.height_) continue;
      const float tx = s.x - fx, ty = s.y - fy;
      const glm::vec4 v = (sample(ix, iy) * (1 - tx) + sample(ix + 1, iy) * tx) * (1 - ty) +
                          (sample(ix, iy + 1) * (1 - tx) + sample(ix + 1, iy + 1) * tx) * ty;
      if (v.a <= 0) continue;
      BlendPixel(pixels_[Index(x, y)], v * opacity, op);
    }
}

// Keeps a running sum of the window, adding the pixel that enters and dropping the one that
// leaves, so the cost per pixel does not grow with r. The canvas must not be empty, which Blur
// checks.
void Raster::BoxBlurRows(int r) {
  std::vector<glm::vec4> line(width_);
  const float norm = 1.0f / static_cast<float>(2 * r + 1);
  for (int y = 0; y < height_; ++y) {
    glm::vec4* row = &pixels_[Index(0, y)];
    glm::vec4 sum(0);
    // Pixels beyond the edge count as clear, so pictures fade out at their borders.
    for (int x = 0; x <= std::min(r, width_ - 1); ++x) sum += row[x];
    for (int x = 0; x < width_; ++x) {
      // Results wait in `line`, since the row's old values are still needed when they leave the
      // window.
      line[x] = sum * norm;
      if (x + r + 1 < width_) sum += row[x + r + 1];
      if (x - r >= 0) sum -= row[x - r];
    }
    std::copy(line.begin(), line.end(), row);
  }
}

void Raster::BoxBlurColumns(int r) {
  std::vector<glm::vec4> line(height_);
  const float norm = 1.0f / static_cast<float>(2 * r + 1);
  for (int x = 0; x < width_; ++x) {
    glm::vec4 sum(0);
    for (int y = 0; y <= std::min(r, height_ - 1); ++y) sum += pixels_[Index(x, y)];
    for (int y = 0; y < height_; ++y) {
      line[y] = sum * norm;
      if (y + r + 1 < height_) sum += pixels_[Index(x, y + r + 1)];
      if (y - r >= 0) sum -= pixels_[Index(x, y - r)];
    }
    for (int y = 0; y < height_; ++y) pixels_[Index(x, y)] = line[y];
  }
}

void Raster::Blur(float radius) {
  // Three box passes come close to a Gaussian. Radius 8 gives r = 4, a window of 9 pixels and a
  // total spread of 12 pixels each way; a radius below 1 does nothing.
  const int r = static_cast<int>(std::lround(radius / 2));
  if (r <= 0 || pixels_.empty()) return;
  for (int pass = 0; pass < 3; ++pass) {
    BoxBlurRows(r);
    BoxBlurColumns(r);
  }
}

Raster Raster::Resized(int width, int height) const {
  Raster out(width, height);
  if (width_ == 0 || height_ == 0) return out;
  const float sx = static_cast<float>(width_) / static_cast<float>(std::max(1, width));
  const float sy = static_cast<float>(height_) / static_cast<float>(std::max(1, height));
  for (int y = 0; y < out.height_; ++y) {
    // Matches pixel centres: halving 4 rows to 2 puts row 0 at 0.5 * 2 - 0.5 = 0.5, midway between
    // source rows 0 and 1. The clamp repeats the border rows instead of fading out.
    const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height_ - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < out.width_; ++x) {
      const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(width_ - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, width_ - 1);
      const float tx = fx - static_cast<float>(x0);
      const glm::vec4 top = pixels_[Index(x0, y0)] * (1 - tx) + pixels_[Index(x1, y0)] * tx;
      const glm::vec4 bottom = pixels_[Index(x0, y1)] * (1 - tx) + pixels_[Index(x1, y1)] * tx;
      out.pixels_[out.Index(x, y)] = top * (1 - ty) + bottom * ty;
    }
  }
  return out;
}

Raster Raster::Silhouette(const Color& color) const {
  Raster out(width_, height_);
  // The pixel's alpha acts as coverage, so soft edges stay soft in the new colour.
  for (std::size_t i = 0; i < pixels_.size(); ++i) out.pixels_[i] = Premultiply(color, pixels_[i].a);
  return out;
}

void Raster::AddShadow(glm::vec2 offset, float blur, const Color& color) {
  // Built on a separate canvas so that the blur touches the shadow alone; the picture goes on last
  // and stays sharp. Shadow falling beyond the canvas is cut off.
  Raster shadow(width_, height_);
  shadow.Draw(Silhouette(color), offset);
  shadow.Blur(blur);
  shadow.Draw(*this);
  *this = std::move(shadow);
}

Color Raster::Mean(const Rect& area) const {
  const int x0 = std::max(0, static_cast<int>(area.x)), y0 = std::max(0, static_cast<int>(area.y));
  const int x1 = std::min(width_, static_cast<int>(area.x + area.width)), y1 = std::min(height_, static_cast<int>(area.y + area.height));
  glm::vec4 sum(0);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++count) sum += pixels_[Index(x, y)];
  if (count == 0 || sum.a <= 0) return Color::Clear();
  // Colour is weighted by alpha: one opaque red and one clear pixel average to pure red at alpha
  // 0.5.
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / static_cast<float>(count)};
}

Image Raster::ToImage() const {
  Image image(width_, height_);
  std::uint8_t* out = image.MutableData();
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const glm::vec4& p = pixels_[i];
    // The image starts clear, so clear pixels need no work.
    if (p.a <= 0) continue;
    const float a = std::min(p.a, 1.0f);
    const float inv = 1.0f / a;
    out[i * 4 + 0] = ToByte(p.r * inv);
    out[i * 4 + 1] = ToByte(p.g * inv);
    out[i * 4 + 2] = ToByte(p.b * inv);
    out[i * 4 + 3] = ToByte(a);
  }
  // Clear pixels take the colour of their painted neighbours: renderers filter textures
  // with straight alpha, and black clear pixels would leave dark fringes round every edge.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::size_t i = Index(x, y);
      // Goes by the byte, not the float: a very faint pixel whose alpha rounds to 0 is treated as
      // clear too.
      if (out[i * 4 + 3] != 0) continue;
      // Most clear pixels have only clear neighbours: test their alpha bytes first.
      bool painted = false;
      for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1) && !painted; ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) painted |= out[Index(nx, ny) * 4 + 3] != 0;
      if (!painted) continue;
      glm::vec4 sum(0);
      for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) sum += pixels_[Index(nx, ny)];
      if (sum.a <= 0) continue;
      // Alpha stays 0, so a pixel filled here does not count as painted for the next one, and the
      // colour spreads just one pixel whatever the visiting order.
      out[i * 4 + 0] = ToByte(sum.r / sum.a);
      out[i * 4 + 1] = ToByte(sum.g / sum.a);
      out[i * 4 + 2] = ToByte(sum.b / sum.a);
    }
  return image;
}

}  // namespace engine
