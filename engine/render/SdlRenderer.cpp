/*
 * Gathers triangles into one pending batch and hands it to SDL when the texture, blend mode or
 * clip changes. A frame runs from BeginFrame through draws and clip changes to EndFrame;
 * DrawTriangles finds or uploads the texture, picks the blend mode, flushes if the batch key
 * differs, and appends vertices and indices. On the software renderer it first looks for
 * rectangles and splits large triangles. Rotated copies, clip changes and captures flush first, so
 * drawing order holds.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/LogOnce.h"
#include "engine/render/ChannelByte.h"

namespace engine {
namespace {

SDL_BlendMode ToSdl(BlendMode blend) { return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Vertex ToSdl(const Vertex& v) {
  return {{v.position.x, v.position.y},
          {ChannelByte(v.color.r), ChannelByte(v.color.g), ChannelByte(v.color.b), ChannelByte(v.color.a)},
          {v.uv.x, v.uv.y}};
}

// A 32-bit format with alpha that the renderer takes natively, so uploads and the
// software rasterizer avoid per-pixel conversion.
Uint32 PickTextureFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      const Uint32 f = info.texture_formats[i];
      if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f)) return f;
    }
  // Reached when the query fails or lists no such format; SDL then converts the pixels itself.
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), textureFormat_(PickTextureFormat(renderer)) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
  // SDL destroys a renderer's textures along with it, so these pointers are valid here only while
  // the renderer still exists.
  for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
  if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlRenderer::WhiteTexture() {
  if (white_) return white_;
  white_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!white_) return nullptr;
  // With every bit set the pixel is opaque white whatever the channel order of the chosen format.
  const Uint32 pixel = 0xFFFFFFFF;
  SDL_UpdateTexture(white_, nullptr, &pixel, 4);
  return white_;
}

glm::ivec2 SdlRenderer::OutputSize() const {
  int w = 0, h = 0;
  // Capture takes the zero size as nothing to read.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {0, 0};
  return {w, h};
}

void SdlRenderer::BeginFrame(const Color& clear) {
  // Triangles left over from before are discarded, not drawn. The batch and its key are reset
  // before expired textures are destroyed, so the batch cannot refer to one of them.
  batchVertices_.clear();
  batchIndices_.clear();
  batchKey_ = {};
  geometryCalls_ = 0;
  copyCalls_ = 0;
  DropExpiredTextures();
  SetClip(std::nullopt);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ChannelByte(clear.r), ChannelByte(clear.g), ChannelByte(clear.b), ChannelByte(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderer::DropExpiredTextures() {
  // An entry holds its picture weakly, so the cache does not keep pictures alive. The texture is a
  // raw pointer and must be destroyed before its entry is erased.
  std::erase_if(textures_, [](auto& item) {
    if (!item.second.image.expired()) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

bool SdlRenderer::Upload(SDL_Texture* texture, const Image& image) {
  // Both formats take four bytes a pixel, so a picture 100 pixels wide has a pitch of 400 on each
  // side. The buffer is a member so that later uploads reuse its memory.
  const int pitch = image.Width() * 4;
  convertBuffer_.resize(static_cast<std::size_t>(pitch) * image.Height());
  if (SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), pitch, textureFormat_,
                        convertBuffer_.data(), pitch) != 0 ||
      SDL_UpdateTexture(texture, nullptr, convertBuffer_.data(), pitch) != 0) {
    spdlog::error("Cannot upload a {}x{} picture: {}", image.Width(), image.Height(), SDL_GetError());
    return false;
  }
  return true;
}

// Returns null when no texture can be made. The pointer stays good while other pictures are added,
// since an unordered_map does not move its elements; it ends when the entry is erased.
const SdlRenderer::TextureEntry* SdlRenderer::TextureFor(const ImagePtr& image) {
  auto it = textures_.find(image->Id());
  if (it != textures_.end()) {
    TextureEntry& entry = it->second;
    if (entry.version != image->Version()) {
      // The pending batch may still draw the old pixels of this texture.
      if (batchKey_.texture == entry.texture) Flush();
      // If this fails the entry keeps its old version number, so the next draw of the picture
      // tries again; this draw goes on with the texture as it is.
      if (Upload(entry.texture, *image)) {
        entry.version = image->Version();
        entry.opaque = Opaque(*image);
      }
    }
    return &entry;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, image->Width(), image->Height());
  if (!texture) {
    spdlog::error("Cannot make a {}x{} texture: {}", image->Width(), image->Height(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // A failed upload leaves nothing in the map, so the next draw starts afresh.
  if (!Upload(texture, *image)) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return &textures_
              .emplace(image->Id(), TextureEntry{image, texture, image->Version(), image->Width(), image->Height(),
                                                 Opaque(*image)})
              .first->second;
}

// The fourth byte of a pixel is its alpha, and a single value below 255 means the picture needs
// blending. The scan can visit every pixel, so TextureFor stores the answer and renews it only
// after an upload.
bool SdlRenderer::Opaque(const Image& image) {
  const std::uint8_t* p = image.Data();
  const std::size_t n = static_cast<std::size_t>(image.Width()) * image.Height();
  for (std::size_t i = 0; i < n; ++i)
    if (p[i * 4 + 3] != 255) return false;
  return true;
}

void SdlRenderer::DrawTriangles(const ImagePtr& image, std::span<const Vertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
  if (vertices.empty() || indices.size() < 3) return;
  const int count = static_cast<int>(vertices.size());
  // Indices that do not complete a triangle are cut off: 8 given leave 6.
  const auto whole = indices.first(indices.size() - indices.size() % 3);
  // A bad index would make SDL reject the whole merged batch, so it costs only this call.
  for (const int index : whole)
    if (index < 0 || index >= count) {
      LogOnce::Error(
          fmt::format("Triangle index {} is outside the {} vertices given; the triangles are dropped", index, count));
      return;
    }
  SDL_Texture* texture = nullptr;
  const TextureEntry* entry = nullptr;
  if (image) {
    // An empty or unloadable picture draws nothing rather than a plain white shape.
    if (image->Empty()) return;
    entry = TextureFor(image);
    if (!entry) return;
    texture = entry->texture;
  } else if (blend == BlendMode::Additive) {
    // SDL's software renderer draws a plain quad that is an upright rectangle as an
    // opaque fill, losing the additive blend; a white texture keeps it.
    texture = WhiteTexture();
  }
  SDL_BlendMode mode = ToSdl(blend);
  // Opaque pixels need no blending, which the software renderer copies several times faster.
  if (blend == BlendMode::Alpha && (!image || entry->opaque) &&
      std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a >= 1; }))
    mode = SDL_BLENDMODE_NONE;
  const BatchKey key{texture, mode};
  if (!(key == batchKey_)) {
    // The old key must still be set here, as Flush draws the pending triangles with it.
    Flush();
    batchKey_ = key;
  }

  // Where each vertex of this call sits in the batch, so shared corners are sent once.
  remap_.assign(vertices.size(), -1);
  auto indexOf = [&](int i) {
    if (remap_[i] < 0) {
      remap_[i] = static_cast<int>(batchVertices_.size());
      batchVertices_.push_back(ToSdl(vertices[i]));
    }
    return remap_[i];
  };
  // Stays 0 without a picture, which keeps plain and white-textured triangles out of the
  // subdivision below.
  const int textureSize = entry ? std::max(image->Width(), image->Height()) : 0;
  for (std::size_t t = 0; t < whole.size();) {
    // Looks for two triangles in the pattern a, b, c, a, c, d, such as 0, 1, 2, 0, 2, 3, which
    // share the diagonal a to c. The four corners then run around the outline in the order a, b,
    // c, d.
    if (software_ && texture && t + 6 <= whole.size() && whole[t] == whole[t + 3] && whole[t + 2] == whole[t + 4]) {
      const int corners[4] = {whole[t], whole[t + 1], whole[t + 2], whole[t + 5]};
      if (auto quad = MatchSpriteQuad(vertices, corners[0], corners[1], corners[2], corners[3])) {
        if (quad->upright) {
          // Sent with the top-left to bottom-right diagonal, which SDL copies as a rectangle.
          const int f = quad->firstCorner;
          // With firstCorner 1 the corners go out as 1, 2, 3, 1, 3, 0, moving the shared diagonal
          // to run between corners 1 and 3.
          for (const int k : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(indexOf(corners[(f + k) % 4]));
          t += 6;
          continue;
        }
        // One corner's colour serves for the whole copy because MatchSpriteQuad has checked that
        // all four agree. If Copy refuses, the same indices go on as ordinary triangles.
        if (entry && Copy(*entry, *quad, vertices[corners[0]].color, mode)) {
          // Copy has flushed the batch, so the positions in remap_ refer to vertices that are
          // gone; later triangles must add theirs again.
          remap_.assign(vertices.size(), -1);
          t += 6;
          continue;
        }
      }
    }
    const Vertex& a = vertices[whole[t]];
    const Vertex& b = vertices[whole[t + 1]];
    const Vertex& c = vertices[whole[t + 2]];
    // For a texture 1024 pixels on its larger side the limit is an area of 65,536 pixels, so half
    // of a 512 by 256 rectangle is just kept whole.
    if (software_ && textureSize > 0 && textureSize * TriangleArea(a, b, c) > SOFTWARE_TRIANGLE_LIMIT)
      Subdivide(a, b, c, textureSize, 0);
    else
      for (std::size_t k = 0; k < 3; ++k) batchIndices_.push_back(indexOf(whole[t + k]));
    t += 3;
  }
}

// Half the cross product of two edges, made positive so that winding does not matter: (0,0),
// (10,0), (0,4) gives 20.
float SdlRenderer::TriangleArea(const Vertex& a, const Vertex& b, const Vertex& c) {
  const glm::vec2 p = b.position - a.position, q = c.position - a.position;
  return std::fabs(p.x * q.y - p.y * q.x) / 2;
}

// Cuts the triangle at its edge midpoints into four of a quarter the area. One at 5 times the
// limit falls to 1.25 and then 0.3125 times, ending as 16 pieces. MAX_SUBDIVISION stops the
// recursion even if pieces are still too large, so one triangle yields at most 65,536.
void SdlRenderer::Subdivide(const Vertex& a, const Vertex& b, const Vertex& c, int textureSize, int depth) {
  if (depth >= MAX_SUBDIVISION || textureSize * TriangleArea(a, b, c) <= SOFTWARE_TRIANGLE_LIMIT) {
    // Midpoints have no index in the caller's vertices, so pieces bypass remap_ and add their own
    // three corners.
    for (const Vertex* v : {&a, &b, &c}) {
      batchIndices_.push_back(static_cast<int>(batchVertices_.size()));
      batchVertices_.push_back(ToSdl(*v));
    }
    return;
  }
  auto mid = [](const Vertex& p, const Vertex& q) {
    return Vertex{(p.position + q.position) / 2.0f, Color::Lerp(p.color, q.color, 0.5f), (p.uv + q.uv) / 2.0f};
  };
  const Vertex ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
  Subdivide(a, ab, ca, textureSize, depth + 1);
  Subdivide(ab, b, bc, textureSize, depth + 1);
  Subdivide(ca, bc, c, textureSize, depth + 1);
  Subdivide(ab, bc, ca, textureSize, depth + 1);
}

bool SdlRenderer::Copy(const TextureEntry& entry, const SpriteQuad& quad, const Color& color, SDL_BlendMode mode) {
  // Texture coordinates become whole texels: u 0.25 on a picture 256 wide starts at 64. A region
  // under half a texel wide or high rounds to 0 and is refused before anything is flushed.
  const SDL_Rect source{static_cast<int>(std::lround(quad.uv.x * entry.width)),
                        static_cast<int>(std::lround(quad.uv.y * entry.height)),
                        static_cast<int>(std::lround(quad.uv.width * entry.width)),
                        static_cast<int>(std::lround(quad.uv.height * entry.height))};
  if (source.w <= 0 || source.h <= 0) return false;
  // The copy goes straight to SDL; triangles batched earlier would otherwise land on top of it.
  Flush();
  const SDL_FRect dest{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2, quad.size.x, quad.size.y};
  SDL_SetTextureBlendMode(entry.texture, mode);
  SDL_SetTextureColorMod(entry.texture, ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
  SDL_SetTextureAlphaMod(entry.texture, ChannelByte(color.a));
  // The null centre makes SDL turn the rectangle about its own middle, which is quad.center.
  const bool ok = SDL_RenderCopyExF(renderer_, entry.texture, &source, &dest, quad.angleDegrees, nullptr,
                                    quad.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
  // The modulation is taken when the copy is queued; triangles take their colour from vertices.
  SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(entry.texture, 255);
  // A failed copy still counts as handled, so the caller does not draw the quad again as
  // triangles.
  if (!ok) LogOnce::Error(fmt::format("Copying a picture failed: {}", SDL_GetError()));
  ++copyCalls_;
  return true;
}

void SdlRenderer::Flush() {
  if (batchIndices_.empty()) {
    batchVertices_.clear();
    return;
  }
  // SDL takes the blend mode from the texture for textured geometry and from the renderer's draw
  // state for plain geometry.
  if (batchKey_.texture)
    SDL_SetTextureBlendMode(batchKey_.texture, batchKey_.blend);
  else
    SDL_SetRenderDrawBlendMode(renderer_, batchKey_.blend);
  if (SDL_RenderGeometry(renderer_, batchKey_.texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                         batchIndices_.data(), static_cast<int>(batchIndices_.size())) != 0)
    LogOnce::Error(fmt::format("Drawing {} triangles failed: {}", batchIndices_.size() / 3, SDL_GetError()));
  ++geometryCalls_;
  batchVertices_.clear();
  batchIndices_.clear();
}

void SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
  // Checking first keeps a repeated, unchanged clip from breaking up the batch.
  const bool same = clip.has_value() == clip_.has_value() &&
                    (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->width == clip_->width &&
                               clip->height == clip_->height));
  if (same) return;
  // Pending triangles were given under the old clip and must reach SDL before it changes.
  Flush();
  clip_ = clip;
  if (clip) {
    const SDL_Rect r{clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height)};
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void SdlRenderer::EndFrame() {
  Flush();
  SDL_RenderPresent(renderer_);
}

std::optional<Image> SdlRenderer::Capture() {
  // Batched triangles are not in the output yet and would be absent from the picture.
  Flush();
  const glm::ivec2 size = OutputSize();
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  Image image(size.x, size.y);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.MutableData(), size.x * 4) != 0) {
    spdlog::error("Cannot read the frame's pixels: {}", SDL_GetError());
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
