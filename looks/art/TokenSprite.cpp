/*
 * Draws a token and its halo purely from the time since Start, so nothing builds up between
 * frames.
 */
#include "looks/art/TokenSprite.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/raster/ArtMath.h"

namespace engine {

void TokenSprite::Start() { bornAt_ = Time::time; }

float TokenSprite::BobAt(float age) { return BOB_HEIGHT * std::sin(2 * PI * age / BOB_SECONDS); }

void TokenSprite::Draw(Painter& painter) {
  const GameObject& object = Object();
  const glm::vec3 position = object.Position();
  const glm::vec3 scale = object.LossyScale();
  const float age = static_cast<float>(Time::time - bornAt_);
  const float phase = 2 * PI * age / BOB_SECONDS;
  const Color tint = EffectiveTint();
  if (glow) {
    // The halo breathes a little faster than the token bobs, and stays put.
    const float breath = 0.5f + 0.5f * std::sin(phase * 1.5f);
    // The caller's blend mode is put back afterwards, or the token would be drawn additively too.
    const BlendMode previous = painter.Blend();
    painter.SetBlend(BlendMode::Additive);
    // Breath runs from 0 to 1: the halo goes from 0.92 to 1.04 of its size and from 0.45 to 0.8 of
    // its alpha.
    painter.DrawSprite(glow, Translate2D({position.x, position.y}) * Scale2D(glm::vec2(scale.x, scale.y) * (0.92f + 0.12f * breath)),
                       glowColor.WithAlpha(glowColor.a * tint.a * (0.45f + 0.35f * breath)));
    painter.SetBlend(previous);
  }
  if (!token) return;
  // Half the phase makes one full rock last two bobs, 3.2 seconds.
  const glm::mat3 placed = Translate2D({position.x, position.y + BobAt(age) * scale.y}) *
                           Rotate2D(glm::radians(ROCK_DEGREES) * std::sin(phase * 0.5f)) * Scale2D({scale.x, scale.y});
  painter.DrawSprite(token, placed, tint);
}

}  // namespace engine
