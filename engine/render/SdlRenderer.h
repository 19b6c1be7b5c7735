#pragma once
// The drawing backend on SDL2's renderer: a hardware renderer in a window, or the
// software renderer (SDL's dummy video driver, screenshots, benchmarks).
//
// Consecutive triangles with the same picture, blend mode and clip are merged into one
// SDL_RenderGeometry call when the batch is flushed (a change of picture, blend or clip,
// a capture, or the end of the frame), so a board of balls costs few calls. Opaque
// pictures (and plain colours) drawn at full alpha are drawn without blending.
//
// On SDL's software renderer, which rasterises textured triangles slowly and crashes on
// large ones with large textures, textured rectangles go the fast way: upright ones as
// rectangle copies inside the batch, rotated ones as SDL_RenderCopyEx; other textured
// triangles are split until they are small enough to be safe.
//
// Pictures become textures the first time they are drawn, keyed by Image::Id(); a
// texture is re-uploaded when the picture's Version() changes and destroyed once the
// last ImagePtr to its picture is gone (checked at every BeginFrame).
//
// A draw that fails is reported through LogOnce: a fault met on every frame is logged once.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

class SdlRenderer : public Renderer {
 public:
  // `renderer` is not owned; this object must be destroyed before it.
  explicit SdlRenderer(SDL_Renderer* renderer);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  ~SdlRenderer() override;

  glm::ivec2 OutputSize() const override;
  void BeginFrame(const Color& clear) override;
  void DrawTriangles(const ImagePtr& image, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend = BlendMode::Alpha) override;
  void SetClip(const std::optional<PixelRect>& clip) override;
  // Flushes and presents.
  void EndFrame() override;
  // Reads the output as it is now: call it before EndFrame, since a hardware renderer's
  // back buffer is undefined after presenting (the software renderer keeps its pixels).
  std::optional<Image> Capture() override;

  SDL_Renderer* Handle() const { return renderer_; }
  std::size_t TextureCount() const { return textures_.size(); }
  bool Software() const { return software_; }
  // SDL_RenderGeometry calls and rotated copies made since the last BeginFrame.
  std::size_t GeometryCalls() const { return geometryCalls_; }
  std::size_t CopyCalls() const { return copyCalls_; }

  // A textured triangle on the software renderer is split while its pixel area times
  // its texture's larger side exceeds this (SDL 2.26 overflows near 2^28).
  static constexpr float SOFTWARE_TRIANGLE_LIMIT = 1 << 26;
  static constexpr int MAX_SUBDIVISION = 8;

 private:
  struct TextureEntry {
    std::weak_ptr<const Image> image;
    SDL_Texture* texture = nullptr;
    std::uint32_t version = 0;
    int width = 0, height = 0;
    bool opaque = false;
  };
  struct BatchKey {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool operator==(const BatchKey&) const = default;
  };

  const TextureEntry* TextureFor(const ImagePtr& image);
  static bool Opaque(const Image& image);
  static float TriangleArea(const Vertex& a, const Vertex& b, const Vertex& c);
  void Subdivide(const Vertex& a, const Vertex& b, const Vertex& c, int textureSize, int depth);
  // A rotated textured rectangle as one copy; false (nothing done) when its region is empty.
  bool Copy(const TextureEntry& entry, const SpriteQuad& quad, const Color& color, SDL_BlendMode mode);
  SDL_Texture* WhiteTexture();
  bool Upload(SDL_Texture* texture, const Image& image);
  void Flush();
  void DropExpiredTextures();

  SDL_Renderer* renderer_;
  Uint32 textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
  std::unordered_map<std::uint64_t, TextureEntry> textures_;
  std::vector<Uint8> convertBuffer_;
  SDL_Texture* white_ = nullptr;
  BatchKey batchKey_;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<int> remap_;
  bool software_ = false;
  std::size_t copyCalls_ = 0;
  std::optional<PixelRect> clip_;
  std::size_t geometryCalls_ = 0;
};

}  // namespace engine
