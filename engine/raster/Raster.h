#pragma once
// The CPU painter's canvas: premultiplied float RGBA, rows top to bottom, pixel (x, y)
// centred at (x + 0.5, y + 0.5). Everything the art library paints is built here and
// turned into an engine::Image once at the end.
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/raster/Paint.h"
#include "engine/raster/Shape.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class BlendOp {
  Over,   // source over destination
  Add,    // light: adds the source's colour
  Atop,   // source over destination, only where the destination already is
  Erase,  // removes the destination where the source is
  Inside  // keeps the destination only where the source is (a mask)
};

class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, const Color& fill = Color::Clear());

  int Width() const { return width_; }
  int Height() const { return height_; }
  glm::vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  glm::vec2 Center() const { return Size() / 2.0f; }

  // Straight-alpha colour of a pixel; clear outside the canvas.
  Color At(int x, int y) const;
  // Premultiplied value, for fast compositing.
  const glm::vec4& Premultiplied(int x, int y) const { return pixels_[Index(x, y)]; }

  void Clear(const Color& color = Color::Clear());
  // Blends one pixel (outside the canvas: nothing).
  void Put(int x, int y, const Color& color, BlendOp op = BlendOp::Over);
  // Fills `shape` with `paint`; `softness` widens the edge (pixels) for blurry shapes.
  void Fill(const Shape& shape, const Paint& paint, BlendOp op = BlendOp::Over, float opacity = 1,
            float softness = 1);
  // Paints every pixel of the canvas (backgrounds, washes).
  void FillAll(const Paint& paint, BlendOp op = BlendOp::Over, float opacity = 1);
  // Draws `source` with its top-left corner at `offset`.
  void Draw(const Raster& source, glm::vec2 offset = {0, 0}, BlendOp op = BlendOp::Over, float opacity = 1);
  // Draws `source` centred at `center`, scaled and turned (radians), with bilinear sampling.
  void DrawTransformed(const Raster& source, glm::vec2 center, float scale, float angle, BlendOp op = BlendOp::Over,
                       float opacity = 1);
  // Approximately Gaussian blur of standard deviation near `radius` / 2 (three box passes).
  void Blur(float radius);
  // A copy scaled to `width` x `height` with bilinear sampling (for soft layers painted small).
  Raster Resized(int width, int height) const;
  // A copy whose every pixel is `color` at this canvas's alpha (for shadows and glows).
  Raster Silhouette(const Color& color) const;
  // Puts a blurred, coloured, shifted copy of the picture behind it.
  void AddShadow(glm::vec2 offset, float blur, const Color& color);
  // Mean of each channel (straight colour weighted by alpha, and the mean alpha) inside `area`.
  Color Mean(const Rect& area) const;

  Image ToImage() const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  void BlendPixel(glm::vec4& dst, const glm::vec4& src, BlendOp op) const;
  void BoxBlurRows(int radius);
  void BoxBlurColumns(int radius);

  int width_ = 0, height_ = 0;
  std::vector<glm::vec4> pixels_;
};

}  // namespace engine
