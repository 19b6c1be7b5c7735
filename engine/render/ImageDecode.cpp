/*
 * Turns encoded picture bytes into an Image of tightly packed RGBA rows. A PNG's size is read
 * straight from its header and refused before SDL_image sees the data; what passes is decoded,
 * measured again, converted to one pixel format and copied row by row. Each failure fills `error`
 * and returns nothing, and the SDL surfaces free themselves on every path.
 */
#include "engine/render/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

std::uint32_t BigEndian32(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// Width and height a PNG announces in its header; nothing for other bytes.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature (8 bytes), chunk length (4) and chunk type (4) put the width at offset 16 and the
  // height at 20, so 24 bytes are the least that hold both.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0) return std::nullopt;
  return std::pair{BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20)};
}

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide, std::string& error) {
  const auto tooLarge = [&](std::uint64_t w, std::uint64_t h) {
    error = "the picture is " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than " +
            std::to_string(maxSide) + " on a side";
  };
  if (bytes.empty()) {
    error = "no bytes to decode";
    return std::nullopt;
  }
  if (const auto announced = PngSize(bytes);
      announced && (announced->first > static_cast<std::uint32_t>(maxSide) ||
                    announced->second > static_cast<std::uint32_t>(maxSide))) {
    tooLarge(announced->first, announced->second);
    return std::nullopt;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The stream reads `bytes` in place, so they must stay alive during the load; the 1 makes
  // SDL_image close the stream, also when decoding fails.
  SurfacePtr decoded(source ? IMG_Load_RW(source, 1) : nullptr);
  if (!decoded) {
    error = std::string("not a picture this game can read (") + IMG_GetError() + ")";
    return std::nullopt;
  }
  // Formats other than PNG get their size check here, after decoding.
  if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > maxSide || decoded->h > maxSide) {
    tooLarge(static_cast<std::uint64_t>(decoded->w), static_cast<std::uint64_t>(decoded->h));
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = std::string("the picture could not be converted (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  std::uint8_t* out = image.MutableData();
  const auto* in = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  // A surface's pitch may exceed width * 4 because of padding, so rows are copied one at a time.
  for (int y = 0; y < rgba->h; ++y) std::memcpy(out + y * row, in + static_cast<std::size_t>(y) * rgba->pitch, row);
  return image;
}

}  // namespace engine
