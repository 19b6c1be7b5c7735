#pragma once
// A picture as the world sees it: an image (or a region of one), its size in world
// units and its pivot.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace engine {

struct Sprite {
  std::string name;
  ImagePtr image;
  Rect uv{0, 0, 1, 1};          // region of the image, in [0, 1] texture coordinates
  glm::vec2 size{1, 1};         // world units
  glm::vec2 pivot{0.5f, 0.5f};  // 0,0 is the bottom-left corner

  explicit operator bool() const { return image != nullptr; }
};

// Frames of a short animation, such as an explosion.
struct SpriteSequence {
  std::string name;
  std::vector<Sprite> frames;
  float framesPerSecond = 24;
  bool loop = false;

  float Length() const { return framesPerSecond > 0 ? frames.size() / framesPerSecond : 0; }
};

}  // namespace engine
