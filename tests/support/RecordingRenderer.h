#pragma once
// A renderer that keeps every batch it is given, so tests can see what was drawn where.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::test {

class RecordingRenderer : public Renderer {
 public:
  struct Batch {
    ImagePtr image;
    std::vector<Vertex> vertices;
    BlendMode blend;
  };

  glm::ivec2 OutputSize() const override { return {720, 1280}; }
  void BeginFrame(const Color&) override { batches.clear(); }
  void DrawTriangles(const ImagePtr& image, std::span<const Vertex> v, std::span<const int>, BlendMode blend) override {
    batches.push_back({image, {v.begin(), v.end()}, blend});
  }
  void SetClip(const std::optional<PixelRect>&) override {}
  void EndFrame() override {}
  std::optional<Image> Capture() override { return std::nullopt; }

  std::vector<Batch> batches;
};

}  // namespace engine::test
