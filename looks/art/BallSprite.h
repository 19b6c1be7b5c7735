#pragma once
// Draws a ball from its look at the object: the body turned by the object's z rotation
// (when the look rolls), then the gloss and the mark unturned, then the colour-blind
// symbol when that setting is on. Position and lossy scale come from the object (times
// drawScale).
#include "engine/render/Drawable.h"
#include "looks/art/BallLook.h"

namespace engine {

class BallSprite : public Drawable {
 public:
  BallSprite() = default;
  explicit BallSprite(BallLook look) : look_(std::move(look)) {}

  const BallLook& Look() const { return look_; }
  void SetLook(BallLook look) { look_ = std::move(look); }

  void Draw(Painter& painter) override;

  // Drawn this much larger or smaller than the object's scale (the next ball in the
  // cannon), leaving the object's size, and so its collider, as it is.
  float drawScale = 1;

  // One switch for every ball in the game (a player setting).
  static void SetColorBlindSymbols(bool shown) { symbolsShown_ = shown; }
  static bool ColorBlindSymbols() { return symbolsShown_; }

 private:
  BallLook look_;
  static inline bool symbolsShown_ = false;
};

}  // namespace engine
