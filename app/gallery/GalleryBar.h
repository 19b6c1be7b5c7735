#pragma once
// A boss health bar as it stands in the world: the frame with its fill covering the slot
// from the left to `fill` (0 to 1), drawn at the object's position and scale.
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace app {

class GalleryBar : public engine::Drawable {
 public:
  GalleryBar(engine::Sprite frame, engine::Sprite fillPicture, float fill)
      : fill(fill), frame_(std::move(frame)), fillPicture_(std::move(fillPicture)) {}
  void Draw(engine::Painter& painter) override;

  float fill;

 private:
  engine::Sprite frame_, fillPicture_;
};

}  // namespace app
