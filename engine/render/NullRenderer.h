#pragma once
// A renderer that draws nothing, for headless runs. It counts what it was given so
// tests can see that something was drawn.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(glm::ivec2 size = {720, 1280}) : size_(size) {}
  glm::ivec2 OutputSize() const override { return size_; }
  void SetOutputSize(glm::ivec2 size) { size_ = size; }
  void BeginFrame(const Color&) override {
    triangles_ = 0;
    batches_ = 0;
  }
  void DrawTriangles(const ImagePtr&, std::span<const Vertex>, std::span<const int> indices, BlendMode) override {
    triangles_ += indices.size() / 3;
    ++batches_;
  }
  void SetClip(const std::optional<PixelRect>&) override {}
  void EndFrame() override { ++frames_; }
  std::optional<Image> Capture() override { return std::nullopt; }

  std::size_t Triangles() const { return triangles_; }
  std::size_t Batches() const { return batches_; }
  std::size_t Frames() const { return frames_; }

 private:
  glm::ivec2 size_;
  std::size_t triangles_ = 0, batches_ = 0, frames_ = 0;
};

}  // namespace engine
