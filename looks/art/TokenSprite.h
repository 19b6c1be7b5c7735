#pragma once
// Draws a pick-up's token (ItemArt) at its object: a halo of the token's colour breathing
// under it, the token bobbing gently up and down and rocking a little. The motion is drawn
// only: the object, and so its collider, stays where it is. The motion starts on the first
// frame, so every pick-up moves alike.
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class TokenSprite : public Drawable {
 public:
  static constexpr float BOB_HEIGHT = 0.035f;  // world units, up and down from rest
  static constexpr float BOB_SECONDS = 1.6f;
  static constexpr float ROCK_DEGREES = 4;

  TokenSprite() = default;
  TokenSprite(Sprite token, Sprite glow, Color glowColor)
      : token(std::move(token)), glow(std::move(glow)), glowColor(glowColor) {}

  Sprite token, glow;
  Color glowColor = Color::White();

  void Start() override;
  void Draw(Painter& painter) override;
  // How far the token is drawn above its object `age` seconds after its first frame.
  static float BobAt(float age);

 private:
  double bornAt_ = 0;
};

}  // namespace engine
