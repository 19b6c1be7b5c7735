#pragma once
// Pictures from encoded bytes (PNG, JPEG, GIF, BMP through SDL2_image), for pictures that
// come from outside the game such as downloaded avatars.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// The picture, or nothing with `error` saying why: bytes that do not decode, or a picture
// wider or taller than `maxSide` pixels. A PNG's announced size is checked before any
// pixel is unpacked, so a small file cannot claim a huge picture.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide, std::string& error);

}  // namespace engine
