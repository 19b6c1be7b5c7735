#pragma once
// A bar standing in the world, such as a boss's health: the frame picture, with the fill
// picture centred on it and shown from the left up to `fillAmount` (0 empty to 1 full,
// clamped). Both are drawn at the object's world position, their own sizes multiplied by
// the object's lossy scale and by `scale`, unrotated, tinted by the drawable's effective
// tint. A bar without a frame picture draws only its fill; without a fill picture, only
// its frame.
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class FilledBar : public Drawable {
 public:
  FilledBar(Sprite frame, Sprite fill, float fillAmount = 1, float scale = 1)
      : fillAmount(fillAmount), scale(scale), frame_(std::move(frame)), fill_(std::move(fill)) {}

  void Draw(Painter& painter) override;

  float fillAmount;
  float scale;  // how much larger than its pictures the bar is drawn

 private:
  Sprite frame_, fill_;
};

}  // namespace engine
