#pragma once
// What every drawing backend does: triangles, textured or plain, in output pixels
// (x to the right, y downwards). The Painter builds everything else on top of this.
#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

struct Vertex {
  glm::vec2 position;  // output pixels
  Color color;
  glm::vec2 uv;  // texture coordinates in [0, 1]
};

enum class BlendMode { Alpha, Additive };

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual glm::ivec2 OutputSize() const = 0;
  virtual void BeginFrame(const Color& clear) = 0;
  // `image` may be null for untextured triangles. The backend uploads the image the
  // first time it sees it (and again when its version changes) and drops the texture
  // once the image is gone.
  virtual void DrawTriangles(const ImagePtr& image, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendMode blend = BlendMode::Alpha) = 0;
  virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
  virtual void EndFrame() = 0;
  // The pixels of the frame drawn last, for screenshots; empty when the backend has none.
  virtual std::optional<Image> Capture() = 0;
};

}  // namespace engine
