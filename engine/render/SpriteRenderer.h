#pragma once
// Draws one sprite at its object: world position, rotation about z and lossy scale,
// coloured by the drawable's effective tint. Changing the look (a ball turning black)
// is SetSprite; a sprite without a picture draws nothing.
#include <glm/mat3x3.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

  // Sprite space to world space, from the object's transform.
  glm::mat3 Model() const;
  void Draw(Painter& painter) override;

  bool flipX = false;
  bool flipY = false;
  // Additive for glows and sparks.
  BlendMode blend = BlendMode::Alpha;

 private:
  Sprite sprite_;
};

}  // namespace engine
