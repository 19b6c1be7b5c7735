/*
 * Draws a ball's layers from back to front at one position and scale; only the body takes the full
 * tint, and the layers above it take just the tint's alpha.
 */
#include "looks/art/BallSprite.h"

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"

namespace engine {

void BallSprite::Draw(Painter& painter) {
  // A look without a body draws nothing, even if its other sprites are set.
  if (!look_.body) return;
  const GameObject& object = Object();
  const glm::vec3 position = object.Position();
  const glm::vec3 scale = object.LossyScale() * drawScale;
  // Matrices apply from right to left: scale first, then move.
  const glm::mat3 placed = Translate2D({position.x, position.y}) * Scale2D({scale.x, scale.y});
  const glm::mat3 turned = Translate2D({position.x, position.y}) * Rotate2D(glm::radians(object.RotationZ())) *
                           Scale2D({scale.x, scale.y});
  const Color tint = EffectiveTint();
  painter.DrawSprite(look_.body, look_.rolls ? turned : placed, tint);
  if (look_.gloss) painter.DrawSprite(look_.gloss, placed, Color::White().WithAlpha(tint.a * look_.glossAlpha));
  if (look_.mark) painter.DrawSprite(look_.mark, placed, Color::White().WithAlpha(tint.a));
  if (symbolsShown_ && look_.symbol) painter.DrawSprite(look_.symbol, placed, Color::White().WithAlpha(tint.a));
}

}  // namespace engine
