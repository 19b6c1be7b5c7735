#pragma once
// Immediate drawing on a Renderer in local units: a stack of 2D transforms maps local
// coordinates to output pixels (a camera pushes world-to-screen, a canvas pushes
// UI-to-screen). Sprites, images with fill, rectangles, circles, lines with width and
// text are all drawn as triangles.
#include <optional>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextEngine.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;        // 0 to 1
  bool reverse = false;    // from the right / top, or counter-clockwise for radial
};

class Painter {
 public:
  explicit Painter(Renderer& renderer, TextEngine* text = nullptr);

  Renderer& Target() { return renderer_; }
  TextEngine* Text() { return text_; }

  // Local-to-pixel transforms; Push multiplies onto the current one.
  void PushTransform(const glm::mat3& m);
  void PopTransform();
  const glm::mat3& Transform() const { return transforms_.back(); }
  // Multiplies every colour drawn until the matching Pop (fading groups).
  void PushTint(const Color& tint);
  void PopTint();
  void SetBlend(BlendMode blend) { blend_ = blend; }
  BlendMode Blend() const { return blend_; }

  // The sprite's rectangle (size and pivot) placed by `model` (local units).
  void DrawSprite(const Sprite& sprite, const glm::mat3& model, const Color& tint = Color::White(), bool flipX = false,
                  bool flipY = false);
  void DrawImage(const ImagePtr& image, const Rect& dest, const Color& tint = Color::White(),
                 const Rect& uv = {0, 0, 1, 1});
  // An image partly shown, as bars and gauges do.
  void DrawImageFilled(const ImagePtr& image, const Rect& dest, const FillSettings& fill,
                       const Color& tint = Color::White());
  void FillRect(const Rect& rect, const Color& color);
  void FillRoundedRect(const Rect& rect, float radius, const Color& color);
  void StrokeRect(const Rect& rect, float width, const Color& color);
  void FillCircle(const glm::vec2& center, float radius, const Color& color, int segments = 0);
  void StrokeCircle(const glm::vec2& center, float radius, float width, const Color& color, int segments = 0);
  void DrawLine(const glm::vec2& a, const glm::vec2& b, float width, const Color& color);
  // Joined segments with round joins; `closed` joins the last point to the first.
  void DrawPolyline(const std::vector<glm::vec2>& points, float width, const Color& color, bool closed = false);
  // `anchor` picks the point of the text box placed at `position` (0,0 top-left of the
  // text as read, 0.5,0.5 its centre); `height` is the text height in local units.
  void DrawText(const std::string& text, const glm::vec2& position, float height, const TextStyle& style,
                const glm::vec2& anchor = {0.5f, 0.5f});
  // Width of the text in local units at `height`.
  float MeasureText(const std::string& text, float height, const TextStyle& style);

  // Raw triangles in local units.
  void DrawTriangles(const ImagePtr& image, std::vector<Vertex> vertices, const std::vector<int>& indices);

  // Number of triangle batches handed to the renderer since construction.
  std::size_t BatchCount() const { return batches_; }

 private:
  glm::vec2 ToPixels(const glm::vec2& p) const;
  Color Tinted(const Color& c) const;
  int SegmentsFor(float radiusLocal) const;

  Renderer& renderer_;
  TextEngine* text_;
  std::vector<glm::mat3> transforms_;
  std::vector<Color> tints_;
  BlendMode blend_ = BlendMode::Alpha;
  std::size_t batches_ = 0;
};

// 2D affine helpers (column vectors, matching glm::mat3).
glm::mat3 Translate2D(const glm::vec2& t);
glm::mat3 Rotate2D(float radians);
glm::mat3 Scale2D(const glm::vec2& s);

}  // namespace engine
