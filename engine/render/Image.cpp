#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::uint64_t Image::NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), id_(NextId()) {
  rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < rgba_.size(); i += 4) std::copy(px, px + 4, rgba_.begin() + static_cast<long>(i));
}

Image::Image(const Image& other)
    : width_(other.width_), height_(other.height_), rgba_(other.rgba_), id_(NextId()), version_(0) {}

Image& Image::operator=(const Image& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    rgba_ = other.rgba_;
    ++version_;
  }
  return *this;
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  ++version_;
}

void Image::Blend(int x, int y, const Color& c) {
  if (c.a <= 0) return;
  const Color d = At(x, y);
  const float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return Set(x, y, Color::Clear());
  Set(x, y, {(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
             (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a});
}

bool Image::WritePng(const std::string& path) const {
  if (Empty()) {
    spdlog::error("Cannot write an empty picture to {}", path);
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_,
                                                            32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    spdlog::error("Cannot make a surface for {}: {}", path, SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) spdlog::error("Cannot write {}: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
