#pragma once
// Pixel measures shared by the art tests.
#include <cmath>
#include <cstdint>

#include "engine/raster/Raster.h"
#include "engine/render/Image.h"

namespace engine::test {

// Mean absolute difference of two same-sized pictures over all channels, 0 to 255.
inline double MeanDifference(const Image& a, const Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return 255;
  const std::uint8_t* p = a.Data();
  const std::uint8_t* q = b.Data();
  const std::size_t n = static_cast<std::size_t>(a.Width()) * a.Height() * 4;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += std::abs(static_cast<int>(p[i]) - static_cast<int>(q[i]));
  return sum / static_cast<double>(n);
}

// Share of pixels that show at all (at least an eighth opaque).
inline double VisibleShare(const Image& image) {
  if (image.Empty()) return 0;
  const std::uint8_t* p = image.Data();
  const std::size_t n = static_cast<std::size_t>(image.Width()) * image.Height();
  std::size_t opaque = 0;
  for (std::size_t i = 0; i < n; ++i) opaque += p[i * 4 + 3] >= 32;
  return static_cast<double>(opaque) / static_cast<double>(n);
}

inline bool SameBytes(const Image& a, const Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const std::size_t n = static_cast<std::size_t>(a.Width()) * a.Height() * 4;
  for (std::size_t i = 0; i < n; ++i)
    if (a.Data()[i] != b.Data()[i]) return false;
  return true;
}

}  // namespace engine::test
