/*
 * Composes the object's world matrix so that a sprite point is scaled first, then rotated, then
 * moved, and draws under the component's own blend mode, restoring the painter's previous mode
 * afterwards.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"

namespace engine {

glm::mat3 SpriteRenderer::Model() const {
  const GameObject& object = Object();
  const glm::vec3 position = object.Position();
  const glm::vec3 scale = object.LossyScale();
  return Translate2D({position.x, position.y}) * Rotate2D(glm::radians(object.RotationZ())) *
         Scale2D({scale.x, scale.y});
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite_) return;
  const BlendMode previous = painter.Blend();
  painter.SetBlend(blend);
  painter.DrawSprite(sprite_, Model(), EffectiveTint(), flipX, flipY);
  painter.SetBlend(previous);
}

}  // namespace engine
