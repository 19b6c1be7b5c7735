#pragma once
// A picture in memory: RGBA bytes with straight alpha, rows top to bottom. The art
// library paints these at start-up; renderers upload them as textures on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Image {
 public:
  Image() : id_(NextId()) {}
  Image(int width, int height, Color fill = Color::Clear());
  Image(const Image& other);
  Image& operator=(const Image& other);
  Image(Image&&) noexcept = default;
  Image& operator=(Image&&) noexcept = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Unique per picture and bumped on every change, so renderers know when to re-upload.
  std::uint64_t Id() const { return id_; }
  std::uint32_t Version() const { return version_; }

  Color At(int x, int y) const;
  void Set(int x, int y, const Color& c);
  // Source-over blend of `c` onto the pixel.
  void Blend(int x, int y, const Color& c);
  const std::uint8_t* Data() const { return rgba_.data(); }
  std::uint8_t* MutableData() {
    ++version_;
    return rgba_.data();
  }
  void Touch() { ++version_; }

  bool WritePng(const std::string& path) const;

 private:
  static std::uint64_t NextId();
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t id_;
  std::uint32_t version_ = 0;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace engine
