#pragma once
// Shared pieces of the drawing tests: SDL's dummy video driver, solid pictures, and a
// renderer that keeps everything it is given.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine::test {

// Must run before SDL's video starts; every window of these tests is off-screen.
inline void UseDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

inline ImagePtr SolidImage(int width, int height, Color color) {
  return std::make_shared<const Image>(width, height, color);
}

// Channels within 2/255 of each other: 8-bit rounding, nothing more.
inline ::testing::AssertionResult SameColor(const Color& actual, const Color& expected, float tolerance = 2.5f / 255) {
  const bool same = std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                    std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

class CaptureRenderer : public Renderer {
 public:
  struct Call {
    ImagePtr image;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    BlendMode blend;
  };

  glm::ivec2 OutputSize() const override { return {720, 1280}; }
  void BeginFrame(const Color&) override { calls.clear(); }
  void DrawTriangles(const ImagePtr& image, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override {
    calls.push_back({image, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
  }
  void SetClip(const std::optional<PixelRect>& clip) override { clips.push_back(clip); }
  void EndFrame() override {}
  std::optional<Image> Capture() override { return std::nullopt; }

  std::vector<Call> calls;
  std::vector<std::optional<PixelRect>> clips;
};

}  // namespace engine::test
