#pragma once
// The size of the output the game is drawn on, in pixels. The window sets it at the
// start of every display frame; headless runs and tests set it themselves. Cameras and
// layouts that adapt to the screen read it here.
#include <glm/vec2.hpp>

namespace engine {

class Screen {
 public:
  // The portrait size the game is designed for.
  static constexpr int DESIGN_WIDTH = 720;
  static constexpr int DESIGN_HEIGHT = 1280;

  static glm::ivec2 Size() { return size_; }
  static int Width() { return size_.x; }
  static int Height() { return size_.y; }
  static void SetSize(glm::ivec2 size) { size_ = size; }

 private:
  static inline glm::ivec2 size_{DESIGN_WIDTH, DESIGN_HEIGHT};
};

}  // namespace engine
