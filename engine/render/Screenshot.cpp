/*
 * Steps the loop the requested number of times, then draws once and saves that picture. A quit
 * request ends the stepping early but the picture is still taken; a count of 0 captures without
 * stepping.
 */
#include "engine/render/Screenshot.h"

#include <spdlog/spdlog.h>

#include "engine/render/FrameLoop.h"

namespace engine {

bool RunForScreenshot(FrameLoop& loop, std::int64_t frames, const std::string& path) {
  if (frames < 0) {
    spdlog::error("Cannot take a screenshot after {} frames: the count must be 0 or more", frames);
    return false;
  }
  for (std::int64_t i = 0; i < frames && !loop.QuitRequested(); ++i) {
    loop.PollEvents();
    loop.Step();
  }
  const std::optional<Image> frame = loop.DrawAndCapture();
  if (!frame) {
    spdlog::error("Cannot take a screenshot: the renderer has no pixels to read");
    return false;
  }
  // The caller tells the player where the picture went.
  return frame->WritePng(path);
}

}  // namespace engine
