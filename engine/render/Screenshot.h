#pragma once
// `--screenshot FILE --frames N`: step the loop's scene N frames, draw once and write
// the frame as a PNG. Works in a window and under SDL's dummy video driver.
#include <cstdint>
#include <string>

namespace engine {

class FrameLoop;

// False, with a logged message, when `frames` is negative, the frame cannot be read or
// the file cannot be written.
bool RunForScreenshot(FrameLoop& loop, std::int64_t frames, const std::string& path);

}  // namespace engine
