/*
 * Stores a picture as rows of 8-bit RGBA with straight alpha and writes it out as PNG. The sized
 * and copy constructors take a fresh id, while assignment and Set keep the id and raise the
 * version, so the pair shows when pixels may have changed. Blend goes through At and Set and
 * shares their bounds checks. WritePng encodes into a growing string first and touches the file
 * only once that has succeeded.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "engine/core/SafeText.h"
#include "engine/core/WholeFile.h"
#include "engine/render/ChannelByte.h"

namespace engine {
namespace {
// An SDL stream that appends what is written to `bytes` (which must outlive it); it
// closes itself when the writer closes it.
SDL_RWops* OpenGrowingBuffer(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->hidden.unknown.data2 = nullptr;  // the write position
  stream->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); };
  // Only moves the position; seeking past the end is allowed and the string grows at the next
  // write.
  stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
    auto* data = static_cast<std::string*>(rw->hidden.unknown.data1);
    const auto at = static_cast<Sint64>(reinterpret_cast<std::uintptr_t>(rw->hidden.unknown.data2));
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? at : static_cast<Sint64>(data->size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    rw->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(base + offset));
    return base + offset;
  };
  // The stream is for writing only, so a read reports zero items.
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* rw, const void* source, size_t size, size_t count) -> size_t {
    auto* data = static_cast<std::string*>(rw->hidden.unknown.data1);
    const auto at = reinterpret_cast<std::uintptr_t>(rw->hidden.unknown.data2);
    const std::size_t length = size * count;
    // Grows the string to hold the write, filling any gap with zeros, then overwrites in place.
    // With 10 bytes held, 4 bytes written at 8 make it 12 long.
    if (data->size() < at + length) data->resize(at + length);
    data->replace(at, length, static_cast<const char*>(source), length);
    rw->hidden.unknown.data2 = reinterpret_cast<void*>(at + length);
    // SDL expects the number of items written, not bytes.
    return count;
  };
  stream->close = [](SDL_RWops* rw) -> int {
    // Frees the stream alone; the string belongs to the caller.
    SDL_FreeRW(rw);
    return 0;
  };
  return stream;
}

}  // namespace

std::uint64_t Image::NextId() {
  // Atomic, so images made on different threads still get different ids. Counting starts at 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), id_(NextId()) {
  // Uses the clamped members, so a negative size gives an empty image. The cast makes the product
  // `size_t` arithmetic rather than `int`.
  rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  const std::uint8_t px[4] = {ChannelByte(fill.r), ChannelByte(fill.g), ChannelByte(fill.b), ChannelByte(fill.a)};
  for (std::size_t i = 0; i < rgba_.size(); i += 4) std::copy(px, px + 4, rgba_.begin() + static_cast<long>(i));
}

// A copy is a separate picture: it gets its own id and starts again at version 0.
Image::Image(const Image& other)
    : width_(other.width_), height_(other.height_), rgba_(other.rgba_), id_(NextId()), version_(0) {}

Image& Image::operator=(const Image& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    rgba_ = other.rgba_;
    // The id stays because this is the same object with new pixels; self-assignment changes
    // nothing and leaves the version alone.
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
  p[0] = ChannelByte(c.r);
  p[1] = ChannelByte(c.g);
  p[2] = ChannelByte(c.b);
  p[3] = ChannelByte(c.a);
  // Raised even when the new bytes equal the old ones.
  ++version_;
}

void Image::Blend(int x, int y, const Color& c) {
  if (c.a <= 0) return;
  const Color d = At(x, y);
  // Source over destination in straight alpha: colours are weighted by their alpha, then divided
  // by the combined alpha. Red at 0.5 over blue at 0.5 gives alpha 0.75, red 0.5 / 0.75 = 0.67 and
  // blue 0.25 / 0.75 = 0.33, before rounding to bytes.
  const float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return Set(x, y, Color::Clear());
  Set(x, y, {(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
             (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a});
}

bool Image::WritePng(const std::string& path) const {
  // For log messages only; the file is written under the original `path`.
  const std::string shown = SafeUtf8(path);
  if (Empty()) {
    spdlog::error("Cannot write an empty picture to {}", shown);
    return false;
  }
  // The surface borrows `rgba_` without copying, so the pixels must outlive it. SDL takes a
  // non-const pointer, hence the cast. RGBA32 means the byte order R, G, B, A on any platform.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_,
                                                            32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    spdlog::error("Cannot make a surface for {}: {}", shown, SDL_GetError());
    return false;
  }
  // The PNG is made in memory and written with every write and the close checked: SDL's
  // file writer does not report a full disk.
  std::string png;
  SDL_RWops* memory = OpenGrowingBuffer(png);
  // The final 1 makes the encoder close the stream, so it must not be closed again here.
  const bool encoded = memory && IMG_SavePNG_RW(surface, memory, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded || png.empty()) {
    spdlog::error("Cannot encode {} as PNG: {}", shown, IMG_GetError());
    return false;
  }
  const std::string problem = WriteWholeFile(path, png);
  // An empty string from WriteWholeFile means success.
  if (!problem.empty()) {
    spdlog::error("Cannot write {}: {}", shown, problem);
    return false;
  }
  return true;
}

}  // namespace engine
